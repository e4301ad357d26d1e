#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace UStructuriDate {
struct Coloana;
struct RandBaza;
} // namespace UStructuriDate

// Sections F (housing) and G (assets) of the person-data frame written down once: every answer
// group with its buttons, codes and column, the dwelling kinds, the asset ticks and the 75
// quantities. The frame builds, loads and binds its controls by walking these tables.
namespace CampuriLocuinta {

// A stored code's place among an answer group's buttons.
struct Alegere
{
    bool Cunoscut;   // false: a code the frame cannot show; the group then shows no choice
    int Index;       // the button checked, -1 none
};

struct GrupRadio
{
    const char *Grup;       // the group box
    QString Titlu;
    const char *Coloana;    // of PERSOANE_F
    std::vector<const char *> Butoane;
    QStringList Texte;
    std::vector<int> Coduri;       // the code each button writes
    const char *EditAlte = nullptr;   // "Alte situatii"/"Altele": the free text shown by the last button
    const char *ColoanaAlte = nullptr;

    Alegere Citeste(int cod) const;
    // The warning for a code outside the known set.
    QString MesajNecunoscut(int cod) const;
};

const std::vector<GrupRadio> &GrupuriRadio();
const GrupRadio *CautaGrup(const char *coloana);

// One kind of dwelling: its tick and its rooms and surface fields.
struct FelLocuinta
{
    const char *Bifa;
    QString Text;
    const char *Coloana;   // the flag; _CAMERE and _SUPRAFATA follow its name
    QString Camere() const { return QString::fromLatin1(Bifa) + QLatin1String("Camere"); }
    QString Suprafata() const { return QString::fromLatin1(Bifa) + QLatin1String("Suprafata"); }
};
const std::vector<FelLocuinta> &FeluriLocuinta();

// A tick of PERSOANE_F or PERSOANE_G that writes 1 or 0 into the column of the name given.
struct Bifa
{
    const char *Control;
    const char *Coloana;
    QString Text;
    const char *Grup;
};
const std::vector<Bifa> &BifeF();
const std::vector<Bifa> &BifeG();

// The text fields of F besides the two free texts: control, caption, column, width.
struct CampText
{
    const char *Control;
    QString Titlu;
    const char *Coloana;
    int Latime;
    const char *Grup;
};
const std::vector<CampText> &CampuriTextF();

// The captions of G2_1 .. G2_75.
const QStringList &Cantitati();

// The groups of tab F that "Nu are locuinta" folds.
const std::vector<const char *> &GrupurileFaraLocuinta();

// How the family keeps house is asked on tab F (`F_GOSPODARESTE`) and on tab H (`H0`): one answer, 1 to 3,
// shown on both tabs and written to both columns. Where older rows hold two different answers, H0's is
// the one shown; 0 when neither column holds an answer.
int RaspunsGospodarire(int h0, int f);

// A column of PERSOANE_F or PERSOANE_G by its name.
const UStructuriDate::Coloana &ColoanaF(const QString &nume);
const UStructuriDate::Coloana &ColoanaG(const QString &nume);
int &Intreg(UStructuriDate::RandBaza &r, const UStructuriDate::Coloana &c);

} // namespace CampuriLocuinta
