#pragma once

namespace UAsistentaInput {
class TListaDosare;
}

// Whether a case file, or a document of one, was added, changed or removed since the file opened:
// work that only the person file's OK stores.
bool DosareCuLucruNesalvat(const UAsistentaInput::TListaDosare &dosare);
