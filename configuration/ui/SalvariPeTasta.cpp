#include "SalvariPeTasta.h"

#include "configuration/SetariConfigurare.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "platform/db/Error.h"

#include <type_traits>
#include <utility>

using UStructuriDate::TCONFIGURARE;

SalvariPeTasta::SalvariPeTasta(QString pagina, std::vector<Coloana> coloane, std::function<void()> dupaSalvare)
    : m_pagina(std::move(pagina)), m_coloane(std::move(coloane)), m_dupaSalvare(std::move(dupaSalvare))
{
}

SalvariPeTasta::~SalvariPeTasta()
{
    if (!m_randTinut || m_salvate.empty() || !Cache || !Cache->Configurari || !GlobalTR)
        return;
    // the row may be free by now, or another page's save may have stored these columns with its own:
    // one last try, without waiting, before the clerk is told they were not saved
    bool stocat = false;
    try {
        SalveazaConfigurarea(0);
        stocat = true;
    } catch (...) {
    }
    if (stocat) {
        try {
            if (m_dupaSalvare)
                m_dupaSalvare();
        } catch (...) {
        }
        return;
    }
    // the cached row goes back to what is stored, so that neither the page opened again nor another
    // page's save takes the unsaved text for stored
    try {
        puneValori(m_salvate);
        ShowMessage(QStringLiteral("Ultimele modificari din pagina \"%1\" nu au fost salvate: inregistrarea a ramas "
                                   "tinuta ocupata de alt calculator. Deschideti pagina din nou peste cateva minute "
                                   "si reluati modificarea.")
                        .arg(m_pagina));
    } catch (...) {
    }
}

std::vector<SalvariPeTasta::Valoare> SalvariPeTasta::valori() const
{
    const TCONFIGURARE &cfg = Configurare();
    std::vector<Valoare> v;
    v.reserve(m_coloane.size());
    for (const Coloana &c : m_coloane)
        std::visit([&](auto coloana) { v.emplace_back(cfg.*coloana); }, c);
    return v;
}

void SalvariPeTasta::puneValori(const std::vector<Valoare> &v) const
{
    TCONFIGURARE &cfg = Configurare();
    for (size_t i = 0; i < m_coloane.size() && i < v.size(); ++i)
        std::visit(
            [&](auto coloana) {
                using T = std::remove_reference_t<decltype(cfg.*coloana)>;
                cfg.*coloana = std::get<T>(v[i]);
            },
            m_coloane[i]);
}

void SalvariPeTasta::Citite()
{
    m_salvate = valori();
}

void SalvariPeTasta::Scrie()
{
    try {
        if (m_randTinut)
            SalveazaConfigurarea(AsteptareRandTinut);
        else
            SalveazaConfigurarea();
    } catch (const db::RowHeldError &) {
        m_randTinut = true;
        throw;
    } catch (...) {
        // refused (a right taken away, the account gone, a fault): the typing is not stored, so the
        // cached row must not keep it for the next save of any page to write
        m_randTinut = false;
        if (!m_salvate.empty())
            puneValori(m_salvate);
        if (m_dupaRefuz)
            m_dupaRefuz();
        throw;
    }
    m_randTinut = false;
    m_salvate = valori();
    if (m_dupaSalvare)
        m_dupaSalvare();
}

bool SalvariPeTasta::Salveaza()
{
    const bool spus = m_randTinut;
    try {
        Scrie();
        return true;
    } catch (const db::RowHeldError &e) {
        if (!spus)
            MessageDlg(MesajEroare(e), TipMesaj::Eroare, {ButonMesaj::Ok});
    } catch (const std::exception &e) {
        MessageDlg(MesajEroare(e), TipMesaj::Eroare, {ButonMesaj::Ok});
    }
    return false;
}
