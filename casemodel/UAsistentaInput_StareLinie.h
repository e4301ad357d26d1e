#pragma once

namespace UAsistentaInput {

// What the save does with a line of the case model.
enum TStareLinie { slVechi, slNou, slModificat, slSters };

} // namespace UAsistentaInput
