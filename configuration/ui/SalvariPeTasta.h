#pragma once

#include "datamodel/RanduriConfigurare.h"

#include <QString>
#include <functional>
#include <variant>
#include <vector>

// The saves of a configuration page that stores the settings row at every change of its fields.
// While another workstation holds the row, the clerk is told once, each later save waits only briefly,
// and the first save that goes through stores every field typed meanwhile. A page left while the row
// is still held puts its columns of the cached row back as last stored and says so.
// A page that keeps a copy of its columns elsewhere (the workstation's settings) brings it along in
// `dupaSalvare`, run after every save that stored the row, the last try on leaving included.
class SalvariPeTasta
{
public:
    using Coloana = std::variant<QString UStructuriDate::TCONFIGURARE::*, int UStructuriDate::TCONFIGURARE::*,
                                 TDateTime UStructuriDate::TCONFIGURARE::*>;

    // `pagina`: the caption the clerk knows the page by; `coloane`: the columns the page writes.
    SalvariPeTasta(QString pagina, std::vector<Coloana> coloane, std::function<void()> dupaSalvare = {});
    ~SalvariPeTasta();
    SalvariPeTasta(const SalvariPeTasta &) = delete;
    SalvariPeTasta &operator=(const SalvariPeTasta &) = delete;

    // The wait of each save while the row stays held: the clerk has been told once, and a key must not
    // freeze the page again for the whole lock wait; long enough to take the row as soon as it is let go.
    static constexpr int AsteptareRandTinut = 1;

    // The page's columns of the cached row are what is stored: the page has just filled.
    void Citite();
    // Saves the row, raising the save's error.
    void Scrie();
    // A change handler's save: its error reaches the clerk, the held row once per stretch of saves that
    // meet it. True when the row was stored.
    bool Salveaza();
    // Run after a refused save has put the page's columns of the cached row back as last stored:
    // the page shows them again.
    void LaRefuz(std::function<void()> f) { m_dupaRefuz = std::move(f); }
    // The last save met the row held: what was typed since is only in the cached row.
    bool RandTinut() const { return m_randTinut; }

private:
    using Valoare = std::variant<QString, int, TDateTime>;
    std::vector<Valoare> valori() const;
    void puneValori(const std::vector<Valoare> &v) const;

    QString m_pagina;
    std::vector<Coloana> m_coloane;
    std::function<void()> m_dupaSalvare;
    std::function<void()> m_dupaRefuz;
    std::vector<Valoare> m_salvate;   // empty until the page filled
    bool m_randTinut = false;
};
