#pragma once

#include <string_view>

/// A look is 20 slots joined by commas: the gender, then for each kind of cosmetic "id:skin", or "N" for nothing.
namespace nd::protocol {

constexpr const char* DefaultLook =
    "Male,KenHair:K,Eye:0,NormalHead:a,NormalBody:h,Ball:H,TShirt_Colors:t,Shorts_Colored:l,N,Sneakers:r,N,N,N,N,N,N,"
    "CelebrationOruvo:None,N,N,N";

/// Other players' games build figures from a look, so the service stores none that fails this.
[[nodiscard]] bool IsWellFormedLook(std::string_view look);

} // namespace nd::protocol
