#pragma once

#include <cstdint>

// How many persons the database holds (a read transaction of its own when none is open, rolled back).
int64_t NumarPersoane();
