/*
 * Pins the edge of CheckPurchase with a table: a balance equal to the price pays, one coin less
 * (99 for 100) is TooLittleMoney, and a price of 0 is paid from an empty balance.
 */
#include "protocol/purchase_verdict.h"

#include <gtest/gtest.h>

namespace nd::protocol {
namespace {

TEST(PurchaseVerdict, ABalanceOfThePriceOrMorePays) {
    const struct {
        int balance, price;
        PurchaseVerdict verdict;
    } cases[] = {{100, 100, PurchaseVerdict::Allowed},
                 {101, 100, PurchaseVerdict::Allowed},
                 {99, 100, PurchaseVerdict::TooLittleMoney},
                 {0, 0, PurchaseVerdict::Allowed}};
    for (const auto& [balance, price, verdict] : cases) {
        EXPECT_EQ(CheckPurchase(balance, price), verdict) << balance << " for " << price;
    }
}

} // namespace
} // namespace nd::protocol
