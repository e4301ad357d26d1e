#pragma once

#include "core/util/EroareAplicatie.h"

#include <QString>
#include <cstdint>
#include <stdexcept>

namespace db {

// The one exception of the database layer: the server's text, or ours.
class Error : public EroareAplicatie
{
public:
    explicit Error(const QString &message, int sqlCode = 0, int gdsCode = 0, const QString &detail = QString())
        : EroareAplicatie(message), m_sqlCode(sqlCode), m_gdsCode(gdsCode), m_detail(detail)
    {}
    int SqlCode() const { return m_sqlCode; }
    int GdsCode() const { return m_gdsCode; }
    // The statement that failed, for the log; never shown to the clerk.
    const QString &Detail() const { return m_detail; }

private:
    int m_sqlCode;
    int m_gdsCode;
    QString m_detail;
};

// Another workstation holds or has changed the row this statement writes.
class ConflictError : public Error
{
public:
    using Error::Error;
    // The server's number of the transaction that holds or changed the row; -1 when not said.
    int64_t ConcurrentTransaction() const { return m_concurrent; }
    void SetConcurrentTransaction(int64_t number) { m_concurrent = number; }

private:
    int64_t m_concurrent = -1;
};

// The lock wait ran out on a row whose other transaction is still open, neither committed nor rolled
// back: nothing was changed by anyone, the row is only held (often by a workstation whose connection
// was lost, which the server keeps until it notices).
class RowHeldError : public ConflictError
{
public:
    using ConflictError::ConflictError;
};

// The row this update or delete waited on, or meant to change, was deleted by another workstation's
// committed transaction: a change made meanwhile, never a held row.
class RowDeletedError : public ConflictError
{
public:
    using ConflictError::ConflictError;
};

// A delete refused because rows of another table still refer to this one (the engine's foreign key):
// nothing was deleted. `Constraint` and `Table` name the key and the table whose rows refer.
class RowInUseError : public Error
{
public:
    RowInUseError(const QString &message, const QString &constraint, const QString &table, int sqlCode = 0,
                  int gdsCode = 0, const QString &detail = QString())
        : Error(message, sqlCode, gdsCode, detail), m_constraint(constraint), m_table(table)
    {}
    const QString &Constraint() const { return m_constraint; }
    const QString &Table() const { return m_table; }

private:
    QString m_constraint;
    QString m_table;
};

// An insert or update refused because a row it refers to is not there (the engine's foreign key, "reference
// target does not exist"): most often deleted meanwhile on another workstation. Nothing of the statement was
// written. `Constraint` names the key, `Table` the table written.
class ReferintaDisparutaError : public Error
{
public:
    ReferintaDisparutaError(const QString &message, const QString &constraint, const QString &table,
                            int sqlCode = 0, int gdsCode = 0, const QString &detail = QString())
        : Error(message, sqlCode, gdsCode, detail), m_constraint(constraint), m_table(table)
    {}
    const QString &Constraint() const { return m_constraint; }
    const QString &Table() const { return m_table; }

private:
    QString m_constraint;
    QString m_table;
};

// The clerk's words for a vanished row, by the key's name and the table written; this layer knows no
// table's meaning, the data model gives them (empty: the general text).
using TextReferintaDisparuta = QString (*)(const QString &constraint, const QString &table);
void SetTextReferintaDisparuta(TextReferintaDisparuta f);
// The message of ReferintaDisparutaError: the data model's words, else the general text.
QString MesajReferintaDisparuta(const QString &constraint, const QString &table);

// The engine refused a row whose key another row already holds (a primary or unique key, or a unique
// index): isc_unique_key_violation or isc_no_dup, SQL code -803 for both.
inline bool IsDuplicateKey(const Error &e)
{
    return e.GdsCode() == 335544665 || e.GdsCode() == 335544349 || e.SqlCode() == -803;
}

// The attachment is gone: the server stopped or restarted, the network failed, or the connection
// was shut down. Recognised by the engine's codes, in one place (FbApi.cpp).
class ConnectionLostError : public Error
{
public:
    using Error::Error;
};

// A connection was lost while its commit was on the way: the server may have kept the work or not.
class CommitOutcomeUnknownError : public ConnectionLostError
{
public:
    using ConnectionLostError::ConnectionLostError;
};

// Something other than the database server answered at the server's address and port.
class ForeignPeerError : public ConnectionLostError
{
public:
    using ConnectionLostError::ConnectionLostError;
};

// The file opened is no database of the engine, or is damaged (a text file, a copy cut short, a
// zeroed header); recognised with ConnectionLostError.
class NotADatabaseError : public Error
{
public:
    using Error::Error;
};

// The file is a database, opened now by another process on this computer: with the embedded engine one
// program at a time holds it.
class DatabaseInUseError : public Error
{
public:
    using Error::Error;
};

inline QString MesajBazaDeschisaInAltProgram(const QString &fisier)
{
    return QStringLiteral("Baza de date %1 este deschisă acum de alt program de pe acest calculator (de exemplu, o "
                          "a doua copie a acestui program, velor-db sau un program de copiere). Fișierul nu este "
                          "deteriorat și nu s-a modificat nimic. Închideți celălalt program și porniți din nou; ca să "
                          "lucrați de pe mai multe calculatoare deodată, folosiți serverul bazei de date.")
        .arg(fisier);
}

// The same lock met by the server: a program on the server's own computer (an embedded attachment
// there) holds the file, which the server then cannot open.
inline QString MesajBazaDeschisaPeServer(const QString &baza)
{
    return QStringLiteral("Baza de date %1 este deschisă acum de alt program de pe calculatorul serverului (de "
                          "exemplu, acest program sau velor-db pornite acolo pe calea locală a fișierului, ori un "
                          "program de copiere sau de salvare), iar serverul nu o poate deschide cât timp acel program "
                          "o ține. Fișierul nu este deteriorat și nu s-a modificat nimic. Închideți acel program pe "
                          "calculatorul serverului și încercați din nou.")
        .arg(baza);
}

// The system refused the account that opens the database file (its rights, not its contents nor another
// program): this program's account on one computer, the server's own account through a server.
class FileAccessDeniedError : public Error
{
public:
    using Error::Error;
};

// The account may read the database file but not write it: the engine attaches only to write.
class FileWriteDeniedError : public FileAccessDeniedError
{
public:
    using FileAccessDeniedError::FileAccessDeniedError;
};

inline QString MesajFaraDrepturiLaFisier(const QString &fisier)
{
    return QStringLiteral("Contul cu care lucrați pe acest calculator nu are dreptul să citească și să scrie fișierul "
                          "bazei de date %1. Nu s-a modificat nimic. Cel care administrează calculatorul trebuie să dea "
                          "acestui cont drept de citire și scriere asupra fișierului; apoi porniți din nou.")
        .arg(fisier);
}

inline QString MesajFaraDreptDeScriere(const QString &fisier)
{
    return QStringLiteral("Contul cu care lucrați pe acest calculator poate citi fișierul bazei de date %1, dar nu are "
                          "dreptul să îl scrie. Nu s-a modificat nimic. Cel care administrează calculatorul trebuie să "
                          "dea acestui cont drept de scriere asupra fișierului; apoi porniți din nou.")
        .arg(fisier);
}

// Through a server it is the server's account the system refused, on the server's computer: nothing the
// clerk's computer or account can mend, and the file is there (copying a database over it would lose it).
inline QString MesajServerFaraDrepturiLaFisier(const QString &baza)
{
    return QStringLiteral("Fișierul bazei de date %1 este pe server, dar contul sub care rulează serverul bazei de "
                          "date nu are dreptul să îl citească și să îl scrie. Nu s-a modificat nimic. Cel care "
                          "administrează serverul trebuie să dea contului serverului drept de citire și scriere asupra "
                          "fișierului (sau asupra dosarului în care se află); apoi încercați din nou.")
        .arg(baza);
}

inline QString MesajServerFaraDreptDeScriere(const QString &baza)
{
    return QStringLiteral("Fișierul bazei de date %1 este pe server, dar contul sub care rulează serverul bazei de "
                          "date îl poate doar citi, nu are dreptul să îl scrie. Nu s-a modificat nimic. Cel care "
                          "administrează serverul trebuie să dea contului serverului drept de scriere asupra "
                          "fișierului (sau asupra dosarului în care se află); apoi încercați din nou.")
        .arg(baza);
}

// The server could not open the file for a reason other than rights or another program: most often a
// wrong IP or path. The program never creates a database on a server.
inline QString MesajBazaNegasitaPeServer(const QString &baza)
{
    return QStringLiteral("Baza de date %1 nu exista pe server sau serverul nu o poate deschide.\n"
                          "Programul nu creeaza baze de date pe server: verificati IP-ul si calea, sau copiati baza de "
                          "date in acel loc.")
        .arg(baza);
}

inline const QString &MesajConexiunePierduta()
{
    static const QString m = QStringLiteral(
        "Legatura cu serverul bazei de date s-a pierdut. Ultima operatie nu a fost salvata.");
    return m;
}

// The commit was sent and its answer never came: saying "not saved" would make the clerk enter it twice.
inline const QString &MesajSalvareNesigura()
{
    static const QString m = QStringLiteral(
        "Legatura cu serverul bazei de date s-a pierdut chiar in timpul salvarii. Este posibil ca salvarea sa fi "
        "fost facuta: dupa reconectare, lista o va arata. Verificati lista inainte de a introduce datele din nou.");
    return m;
}

// The server does not answer now; the next transaction attaches again by itself.
inline const QString &MesajServerIndisponibil()
{
    static const QString m = QStringLiteral(
        "Serverul bazei de date nu raspunde. Ultima operatie nu a fost salvata. Programul se reconecteaza singur "
        "cand serverul raspunde din nou: reluati operatia peste cateva momente.");
    return m;
}

// The attachment could not be made again for a reason no retry mends (the password or the file changed).
inline const QString &MesajRepornire()
{
    static const QString m = QStringLiteral(
        "Legatura cu serverul bazei de date s-a pierdut si nu a putut fi refacuta. "
        "Inchideti programul si porniti-l din nou.");
    return m;
}

inline const QString &MesajRandTinut()
{
    static const QString m = QStringLiteral(
        "Inregistrarea este tinuta ocupata de alt calculator, a carui lucrare nu s-a incheiat (de exemplu, acel "
        "calculator a pierdut legatura cu serverul). Nu s-a salvat nimic. Incercati din nou peste cateva minute.");
    return m;
}

inline const QString &MesajConflict()
{
    static const QString m = QStringLiteral(
        "Datele au fost modificate intre timp de pe alt calculator. Reincarcati si reluati modificarea.");
    return m;
}

// What uses a row whose delete was refused, where no clerk's words are known for it: the referring table.
inline QString FolosireDupaTabela(const QString &table)
{
    return table.isEmpty() ? QStringLiteral("alte inregistrari") : QStringLiteral("tabela %1").arg(table);
}

// A retry would fail again: the record stays until what uses it is changed or removed.
inline QString MesajRandFolosit(const QString &ceIlFoloseste)
{
    return QStringLiteral("Inregistrarea nu poate fi stearsa, deoarece o folosesc inca alte date: %1. "
                          "Nu s-a sters nimic.")
        .arg(ceIlFoloseste);
}

inline const QString &MesajRandSters()
{
    static const QString m =
        QStringLiteral("Inregistrarea a fost stearsa intre timp de pe alt calculator. Nu s-a salvat nimic.");
    return m;
}

} // namespace db
