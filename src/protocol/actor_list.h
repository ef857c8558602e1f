#pragma once

#include "base/enum.h"

namespace nd::protocol {

/// The stars. Both the numbers and the names are stored, and the names are also the keys of models and pictures.
ND_ENUM(ActorList, Default, Dravik, Osterby, Renholt, Calvesh, Pallune, Kesselo, Tormund, Hallstrom, Belvaro, Quennic,
        Sorlan, Ivano, Lemberk, Fintari, Tutorial, Graziel, Odrin, Zolani, Travenne, Nuvali, Elsabri, Yvetta, Rasmira,
        Kolbeck, Sennick, Qov_Lynx, Varenko, Tambeo, Corvino, Hulmar, Varsko, Pirelvo, Estevor, Rakhel, Milvane,
        Tobiano, Soverin);

/// Every value but Default, which is no star, and Tutorial, whom nobody can own.
[[nodiscard]] constexpr bool IsPlayableStar(ActorList star) {
    return star >= ActorList::Dravik && star <= ActorList::Soverin && star != ActorList::Tutorial;
}

} // namespace nd::protocol
