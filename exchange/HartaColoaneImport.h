#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace files { class Foaie; }

// The persons workbook's column map: which workbook column feeds each target name.
namespace UConfigFrame_ConfigurariSpeciale_ImportPersoane {

struct TCorelareColoane
{
    QString DenumireDB;    // the target name
    QString DenumireXLS;   // the chosen workbook column; empty = not chosen
};

class TListaCorelareColoane
{
public:
    // The 198 fixed rows, none chosen.
    void PopuleazaManualLista();
    // The column chosen for a target name (exact, case included); empty when none.
    QString Get_DenumireXLS_DupaDenumirea_DB(const QString &Denumirea_DB) const;
    // Chooses a column for a target name (tests and callers without a grid).
    void Alege(const QString &Denumirea_DB, const QString &DenumireXLS);

    int Count() const { return int(m_randuri.size()); }
    TCorelareColoane *operator[](int i) const { return m_randuri[size_t(i)].get(); }

private:
    std::vector<std::unique_ptr<TCorelareColoane>> m_randuri;
};

struct TColoanaDinXLS
{
    QString DenumireXLS;
    bool EsteDejaFolosita = false;
};

class TListaColoaneDinXLS
{
public:
    // The sheet's column names in order, none marked.
    void PopuleazaListaDirectDinXLS(const files::Foaie &foaie);
    // Marks every column that some map row has chosen, and only those.
    void RecalculeazaMarcajele(const TListaCorelareColoane &harta);
    // The names a picker offers: the unmarked ones, in sheet order.
    QStringList Disponibile() const;

    int Count() const { return int(m_coloane.size()); }
    TColoanaDinXLS *operator[](int i) const { return m_coloane[size_t(i)].get(); }

private:
    std::vector<std::unique_ptr<TColoanaDinXLS>> m_coloane;
};

// The thirteen target names of child n (1 to 10), in map order.
QStringList NumeColoaneCopil(int n);

} // namespace UConfigFrame_ConfigurariSpeciale_ImportPersoane
