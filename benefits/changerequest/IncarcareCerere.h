#pragma once

#include "core/util/TDateTime.h"

#include <QMap>
#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

// What the change-request window does at loading that needs no window.
namespace UCerereDeModificareACereriiInitiale {

// Collects distinct messages.
class TMesajEroare
{
public:
    void AdaugaMesaj(const QString &Textul) { Dict.insert(Textul, Textul); }
    QString Mesajul() const;
    QMap<QString, QString> Dict;
};

// One case file in payment (not the DOSARE row).
struct TDosar
{
    int id_dosar = 0;
    int Nr = 0;
    TDateTime Data;
    int id_fisa = 0;
    bool Bifat = false;
};

enum FelDosarInPlata : int {
    fdVMG,
    fdAjutorUrgenta,
    fdAjutorInmormantare,
    fdAlocatii,
    fdIncalzire,
    fdSuplimentEducational,
    fdSuplimentEnergie
};
constexpr int NumarFeluriDosar = 7;

// The holder's newest case file of each kind.
class TListaDosare
{
public:
    void PopuleazaListele(int id_persoana);
    void SorteazaListele();
    bool AmBifeActive() const;
    const std::vector<TDosar *> &Lista(FelDosarInPlata fel) const { return fListe[fel]; }
    const std::vector<TDosar *> &ListaVMG() const { return fListe[fdVMG]; }
    const std::vector<TDosar *> &ListaAjutorUrgenta() const { return fListe[fdAjutorUrgenta]; }
    const std::vector<TDosar *> &ListaAjutorInmormantare() const { return fListe[fdAjutorInmormantare]; }
    const std::vector<TDosar *> &ListaAlocatii() const { return fListe[fdAlocatii]; }
    const std::vector<TDosar *> &ListaIncalzire() const { return fListe[fdIncalzire]; }
    const std::vector<TDosar *> &ListaSuplimentEducational() const { return fListe[fdSuplimentEducational]; }
    const std::vector<TDosar *> &ListaSuplimentEnergie() const { return fListe[fdSuplimentEnergie]; }

private:
    std::array<std::map<int, std::unique_ptr<TDosar>>, NumarFeluriDosar> fDict;
    std::array<std::vector<TDosar *>, NumarFeluriDosar> fListe;
    std::array<int, NumarFeluriDosar> fmax{};
};

// A tick box of "Lista dosarelor in plata": its name, caption and case file.
struct BifaDosarInPlata
{
    QString Nume;
    QString Titlu;
    TDosar *Dosar = nullptr;
};

// The boxes of the first six kinds, in display order.
std::vector<BifaDosarInPlata> BifeDosareInPlata(const TListaDosare &lista);

// The case file a box's name points to gets the box's state; raises for an unknown prefix.
void BifaDosarInPlataClick(TListaDosare &lista, const QString &nume, bool bifat);

struct DosareExistente
{
    bool AreVMG = false, AreASF = false, AreIncalzire = false, AreStimulentEducational = false,
         AreSuplimentEnergie = false;
};
DosareExistente DosareExistenteDin(const TListaDosare &lista);

// Missing numbers and dates of the holder's case files; empty when none.
TMesajEroare VerificaDosareleTitularului(int id_persoana);
// The refusal shown for those problems, or an empty text.
QString MesajRefuzIncarcare(const TMesajEroare &erori);

// The default request number: the series' next value that no stored application or inquiry bears
// (drawn, so two windows are never offered one number).
int64_t NumarCerereImplicit();
// The number a request number text stands for; digits past the 18th are ignored.
int64_t NumarSemnificativ(const QString &text);

// The next case-file number of each kind.
struct NumereDosarUrmatoare
{
    int fmax_nr_dosar_vmg = 0;
    int fmax_nr_dosar_urgenta = 0;
    int fmax_nr_dosar_inmormantare = 0;
    int fmax_nr_dosar_asf_monoparental = 0;
    int fmax_nr_dosar_asf_complementara = 0;
    int fmax_nr_dosar_incalzire = 0;
    int fmax_nr_dosar_supliment_educational = 0;
    int fmax_nr_dosar_supliment_energie = 0;
};
NumereDosarUrmatoare CalculeazaNrDosarUrmatoare();

}  // namespace UCerereDeModificareACereriiInitiale
