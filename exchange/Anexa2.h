#pragma once

#include "core/util/TDateTime.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace db { class Query; }
namespace files { class Foaie; }

// The employment agency's workbook ("Anexa 2"): certificates, employments and refusals
// recorded against the persons the program keeps, matched by CNP.
namespace UImportDateAJEPIS {

struct TLinieAnexa2
{
    int An = 0;
    int Luna = 0;
    QString CNP;
    QString NrAdev;
    TDateTime DataAdev;
    TDateTime RefuzLM;
    TDateTime DataAngajarii;
    TDateTime RefuzCurs;
    int id_componenta_persoane = -1;
    int id_persoana = -1;
    int Rand = 0;   // the sheet row, for messages
};

struct TComponentaPersoaneLoco
{
    int id_componenta_persoane = -1;
    int id_persoana = -1;
    int id_persoana_in_intretinere = -1;
    int id_copil = -1;
    QString tip_persoana;
};

// Progress: a text, the level (1 the steps, 2 the items of a step), a position and a total.
using TSay = std::function<void(const QString &text, int InElementul, int pozitie, int total)>;

class TAnexa2
{
public:
    // Copies the cached household composition (one refresh first).
    TAnexa2();

    // Reads the first sheet of the workbook; nothing is written. A duplicate CNP, a year,
    // month or date that does not convert stops here, naming the row and column.
    void Populeaza(const QString &DinLocatia, const TSay &Say);
    void Populeaza(const files::Foaie &foaie, const TSay &Say);

    bool GetPozitie(const QString &CNP, TLinieAnexa2 *&ouLinieAnexa2);
    bool GetComponentaPersoane(int id_persoana, int id_persoana_in_intretinere, const TComponentaPersoaneLoco *&ou,
                               const QString &tip_persoana, int id_copil) const;

    // The seven writing steps, inside the caller's transaction. The four certificate steps refuse
    // "Nu aveti acces la aceasta sectiune" before their first write when the clerk may not change
    // holders; the three others record only the persons those steps matched.
    void AdaugCererileNoi_TitulariDosare(const TSay &Say, db::Query &Q);
    void AdaugCererileNoi_Parteneri(const TSay &Say, db::Query &Q);
    void AdaugCererileNoi_PersoaneInIntretinere(const TSay &Say, db::Query &Q);
    void AdaugCererileNoi_Copii(const TSay &Say, db::Query &Q);
    void AdaugaRezuLocDeMunca(const TSay &Say, db::Query &Q);
    void AdaugaDataDeAngajare(const TSay &Say, db::Query &Q);
    void AdaugaDataRefuzCurs(const TSay &Say, db::Query &Q);

    int NumarLinii() const { return int(m_ordine.size()); }
    // CNPs whose employment or refusal could not be recorded: the person has no household row
    // of the expected kind, which those tables require.
    const QStringList &FaraComponenta() const { return m_faraComponenta; }

private:
    struct PersoanaDeVerificat
    {
        int id_persoana;          // the holder
        int id_persoana_in_intretinere;
        int id_copil;
        QString tip_persoana;     // the household role looked up
        QString cnp;
        QString nume;
        bool cuComponenta;        // the certificate names the household row
    };
    void adaugaAdeverinte(const std::vector<PersoanaDeVerificat> &persoane, const TSay &Say, db::Query &Q);
    template <class Lista>
    void adaugaEvenimente(Lista &lista, TDateTime TLinieAnexa2::*data, const TSay &Say, db::Query &Q);

    QHash<QString, TLinieAnexa2> Dict;
    std::vector<QString> m_ordine;   // the dictionary's order: the sheet's
    QStringList m_faraComponenta;
    QHash<QString, TComponentaPersoaneLoco> DictComponentaPersoane;
};

// The composition key: holder, dependant, child and role, joined by blanks.
QString CheieComponenta(int id_persoana, int id_persoana_in_intretinere, int id_copil, const QString &tip_persoana);

// The whole import: the workbook read first, then every step in one transaction of the
// shared connection, committed at the end or rolled back on any error. Returns the CNPs
// whose employment or refusal was left out for want of a household row. Without the right
// to change holders it refuses "Nu aveti acces la aceasta sectiune" before reading anything.
QStringList StartWork(const QString &fisier, const TSay &Say);

// The note shown after an import that left such rows out; empty when none was.
QString NotaFaraComponenta(const QStringList &cnp);

} // namespace UImportDateAJEPIS
