/*
 * Passes a statement between Rows by nulling the source, so only one resets it.
 */
#include "service/storage/connection.h"

#include <utility>

namespace nd::service {

Rows::Rows(Rows&& other) noexcept : m_statement(std::exchange(other.m_statement, nullptr)), m_bound(other.m_bound) {}

Rows::~Rows() {
    if (m_statement) m_statement->Reset();
}

} // namespace nd::service
