#pragma once

#include "core/util/TDateTime.h"

#include <QString>
#include <map>
#include <memory>
#include <vector>

// Every application of every case file, grouped by the case file's holder.
namespace UListaSpecialaCereri {

struct TCerere
{
    int ID_CERERE = 0;
    QString NR_CERERE;
    TDateTime DATA_CERERE;
    int ID_DOSAR = 0;
    QString TIP_DOSAR;
    int NR_DOSAR = 0;
    TDateTime DATA_DOSAR;
    // the rows' versions as listed: a change saves over them only while no one else saved them since
    int64_t VersiuneCerere = -1;
    int64_t VersiuneDosar = -1;
};

// The list shows; Dict owns.
class TListaCereri
{
public:
    bool GetCerere(int ID_CERERE, TCerere *&ouCerere) const;
    void QuickAdd(std::unique_ptr<TCerere> Cerere);
    // The list again from Dict: NR_CERERE as text ("10" before "9"), then date, then id.
    void Sortare();
    void PopuleazaDict() {}

    int Count() const { return static_cast<int>(m_lista.size()); }
    TCerere *operator[](int i) const { return m_lista.at(static_cast<size_t>(i)); }

private:
    std::vector<TCerere *> m_lista;
    std::map<int, std::unique_ptr<TCerere>> Dict;
};

struct TPersoana
{
    int id_persoana = 0;
    QString nume_si_prenume;
    QString cnp;
    QString adresa;
    TListaCereri ListaCereri;
};

class TListaPersoane
{
public:
    // From the cached applications, case files and persons; an application whose case file or
    // holder is not cached is left out.
    void Populeaza();
    void Sortare();

    int Count() const { return static_cast<int>(m_lista.size()); }
    TPersoana *operator[](int i) const { return m_lista.at(static_cast<size_t>(i)); }

private:
    std::vector<TPersoana *> m_lista;
    std::map<int, std::unique_ptr<TPersoana>> Dict;
};

// The case kind as the list names it; raises for a code it does not know.
QString TextTipDosar(int TIP_DOSAR);

// Writes the application's number and date and its case file's, each table only when its own
// values changed, in one transaction; the cache follows the tables also after a failure.
// Returns the refusal shown to the clerk ('' when written): the application or the case file
// gone meanwhile, an application number another stored application or inquiry bears (MesajNumarCerereLuat),
// or a case-file number already used while the configuration forbids it. A changed application or
// case-file number is written under the numbers' lock (NumereDosar.h), checked once it is held; another
// workstation's save holding the numbers past the lock wait refuses it with nothing written.
// `deschisa` is the application as the dialog opened on it: only the values changed from it are
// written, and only while its rows are still as listed (otherwise the conflict text is returned).
QString ModificaCerere(const TCerere &deschisa, const QString &NR_CERERE, TDateTime DATA_CERERE, int NR_DOSAR,
                       TDateTime DATA_DOSAR);

// The refusal of an application number that another document of the series bears.
QString MesajNumarCerereLuat(const QString &NR_CERERE);

// Whether the application is still cached (a refresh first).
bool CerereaExista(int ID_CERERE);

// Deletes the application in a transaction of its own, unless an inquiry, a sheet or a filed
// snapshot refers to it. Returns the refusal ('' when deleted).
QString StergeCerere(int ID_CERERE);

inline const QString MesajCerereDisparuta = QStringLiteral("Cererea (sau dosarul) nu mai exista in baza de date.");
inline const QString MesajCerereCuDocumente =
    QStringLiteral("Cererea nu poate fi stearsa: are anchete sociale sau fise de calcul atribuite.");

} // namespace UListaSpecialaCereri
