#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Texts of the audit triggers that write URMARIRE. Every audit text is built so
// that a NULL piece reads as empty and the whole is cut to the column's 1024
// characters: the audit must never make the user's own write fail for its text.
namespace schema::audit {

inline constexpr int LungimeDetaliu = 1024;

// Pieces of an audit text, each an SQL expression.
QString Lit(const QString &text);          // a literal
QString Val(const QString &expresie);      // a value, NULL read as empty
QString Ghilimele(const QString &expresie); // a value between double quotes
QString Concat(const QStringList &piese);

enum class Eveniment { Insert, Update, Delete };

// Where the writer's identity comes from.
enum class Identitate {
    RandNou,       // new.UTILIZATOR / new.CALCULATOR
    RandVechi,     // old.UTILIZATOR / old.CALCULATOR (delete triggers of the first audited tables)
    TmpForDelete,  // first row of TMP_FOR_DELETE
};

struct Test
{
    QString Coloana;   // compared column; empty: always log
    QString Detaliu;   // SQL expression of the text
    int Zona = 0;
};

struct DefinitieTrigger
{
    QString Nume;
    QString Tabela;
    Eveniment Ev = Eveniment::Insert;
    int Pozitie = 100;
    int Operatiune = 1;
    Identitate Id = Identitate::RandNou;
    QList<Test> Teste;               // logged rows, in order
    QString Declaratii;              // extra local variables (lookups)
    QString Pregatire;               // PSQL run before the tests, when recording is on
    bool MarcajDelete = false;       // the "DELETE " branch of the first update form
    bool StergeIdentitatea = true;   // clear new UTILIZATOR / CALCULATOR after logging
    bool StergeTmpForDelete = false; // delete the table's TMP_FOR_DELETE rows afterwards
    bool CreateOrAlter = false;
};

// The whole CREATE [OR ALTER] TRIGGER statement.
QString TextTrigger(const DefinitieTrigger &t);

// Local variables and the PSQL that compute the lookup text `n` (and the case
// number `d_nr`) of the later audit forms: K1..K6 case file, P1..P4 person, C1, C2 child.
// `rand` is "new" or "old".
void AdaugaCautare(DefinitieTrigger &t, const QString &cod, const QString &rand);

// The lock trigger of CONFIGURARE; `comutaUac` false gives the form that never touches UAC.
QString TextLacatConfigurare(bool comutaUac, bool createOrAlter);

} // namespace schema::audit
