#pragma once

#include "core/util/Currency.h"

#include <vector>

// One value of section G (goods) that the local council decision sets: its group, its label and its
// CFG_HCL column, which is also its edit's name.
struct CampHclG
{
    const char *Grup;
    const char *Eticheta;
    const char *Coloana;
};

// The 29 values in page order.
const std::vector<CampHclG> &CampuriHclG();

// CONFIGURARE's working year.
int AnCurentConfigurare();
// The year's values in page order; zeros for NULL columns and for a year without a row.
std::vector<Currency> CitesteHclG(int an);
// Writes the values at the indexes `schimbate` only, so that the values another administrator saved
// meanwhile stay; a year without a row gets one with all of `valori`. One transaction.
void SalveazaHclG(int an, const std::vector<Currency> &valori, const std::vector<size_t> &schimbate);
