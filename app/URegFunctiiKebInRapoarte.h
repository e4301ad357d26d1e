#pragma once

// The Romanian date and money texts that report expressions call, in the
// category "KEB". Registered once at start; removed again by the second call.
void InregistreazaFunctiiKeb();
void ScoateFunctiiKeb();
