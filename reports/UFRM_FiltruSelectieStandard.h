#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace db {
class Query;
}

namespace UFRM_FiltruSelectieStandard {

struct TLocalitate
{
    int id_localitate = -1;
    QString Denumire;
    bool Bifata = false;
};

struct TStrada
{
    QString Denumire;
    int id_strada = -1;
    int id_localitate = -1;
};

struct TPersoana
{
    int id_persoana = -1;
    QString nume;   // surname and first name
    QString CNP;
    QString adresa;
};

class TListaLocalitati
{
public:
    void PopuleazaLista();
    std::vector<std::unique_ptr<TLocalitate>> Lista;
};

class TListaStrazi
{
public:
    void PopuleazaListaStraziGlobala();
    // Despite the name, a comma-separated text of locality ids; empty: nothing is loaded.
    void PopuleazaListaStraziDupaListaIdLocalitateSelectateAnterior(const QList<int> &ListaDeIdStrada);
    std::vector<std::unique_ptr<TStrada>> Lista;
};

class TListaPersoane
{
public:
    std::vector<std::unique_ptr<TPersoana>> Lista;
};

} // namespace UFRM_FiltruSelectieStandard

// The four texts the filter hands over (apostrophes in typed fragments doubled). They describe the
// choice; statements are built from SelectieStandard, never from these.
struct TexteFiltru
{
    QString TOTAL_CONDITIE;
    QString TOTAL_ORDERBY;
    QString OUT_SQL;
    QString OUT_SQL_DE_COMPETITIE;
};

// What the clerk chose in the standard filter. Empty lists and texts narrow nothing.
struct SelectieStandard
{
    enum Resedinta { ResedintaOricare, ResedintaRomania, ResedintaAfara };
    enum Ordonare { DupaAdresa, DupaNume, DupaCNP };

    bool DoarLocalitati = false;
    QList<int> Localitati;
    bool DoarStrazi = false;
    QList<int> Strazi;                 // ignored when empty, as the texts do
    bool DoarNumereCasa = false;
    QStringList NumereCasa;            // compared as text with PERSOANE.NR
    Resedinta resedinta = ResedintaOricare;
    bool CnpContine = false;
    QString FragmentCnp;               // trimmed
    bool NumeleContine = false;
    QString FragmentNume;              // as typed
    Ordonare ordonare = DupaAdresa;

    // The widest value each typed fragment is compared with (PERSOANE.NUME and PRENUME, CNP, NR). A longer
    // fragment matches no person; the statements then ask for nobody instead of binding it, which the
    // engine refuses.
    static constexpr int LungimeNume = 64;
    static constexpr int LungimeCnp = 13;
    static constexpr int LungimeNrCasa = 10;

    // "from persoane x1, ... where ... [and condition]" with :F… parameters.
    QString FromWhere() const;
    // The chosen persons' ids, for "id_persoana in (…)"; same parameters.
    QString SelectIdPersoane() const { return QStringLiteral("select x1.id_persoana ") + FromWhere(); }
    QString OrderBy() const;
    // Binds the parameters FromWhere named.
    void Leaga(db::Query &q) const;

    TexteFiltru Texte() const;

private:
    QString conditie(bool cuParametri) const;
};

// "12, 14A,3" → 12, 14A, 3; ",5" → 5; "5,,6" → 5, "", 6; "5," → 5, "".
QStringList NumereCasa(const QString &text);
// The same values quoted for the texts: "'12', '14A', '3'".
QString CompuneListaNumereCasa(const QString &text);

// Step 7: the count and, when not zero, the persons; the result label's text.
QString PopuleazaVTInfo(const SelectieStandard &s, UFRM_FiltruSelectieStandard::TListaPersoane &lista);
