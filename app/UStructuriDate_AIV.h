#pragma once

#include "core/util/TDateTime.h"

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

// The version notes installed with the program (AIV.XML).

struct TDetaliu
{
    QString Detaliu;
};
using TListaDetali = std::vector<TDetaliu>;

struct TTitlu
{
    QString Denumire;
    TListaDetali ListaDetalii;
};
using TListaTitluri = std::vector<TTitlu>;

struct TVersiune
{
    QString Versiune;
    TDateTime DataRelease;
    TListaTitluri ListaTitluri;
};

class TListaVersiuni
{
public:
    // A missing file, or one whose document element is not "XML", gives an empty list. A repeated
    // version or an unexpected element is skipped and noted in Avertismente.
    void PopuleazaLista(const QString &LocatieXML);
    // Greatest version first.
    void Sortare();
    QString Get_max_ver() const { return max_ver; }

    int Count() const { return static_cast<int>(m_ordine.size()); }
    const TVersiune &operator[](int i) const { return *m_ordine.at(static_cast<size_t>(i)); }
    const TVersiune *Cauta(const QString &versiune) const;
    const QStringList &Avertismente() const { return m_avertismente; }

private:
    std::map<QString, std::unique_ptr<TVersiune>> Dict;
    std::vector<const TVersiune *> m_ordine;
    QString max_ver;
    QStringList m_avertismente;
};

// The notes for the whole run of the program.
extern std::unique_ptr<TListaVersiuni> ListaVersiuni;

