#pragma once

#include <functional>

namespace ScriereDosare {

// Runs `scrie` in a transaction of its own on the shared one and commits when it returns true.
// Returning false, or raising, rolls back, and then the case-file lists read their rows again,
// so the cache keeps nothing of what was rolled back.
bool ScrieInTranzactie(const std::function<bool()> &scrie);

// One refresh of the case-file lists a rolled-back write may have touched.
void RecitesteListeleDosarelor();

} // namespace ScriereDosare
