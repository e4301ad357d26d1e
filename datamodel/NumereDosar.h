#pragma once

#include "datamodel/RevendicareLucrare.h"

#include <QSet>
#include <QString>
#include <optional>
#include <vector>

namespace db {
class Database;
class Query;
}

namespace UStructuriDate {
struct TDOSARE;
struct TLISTA_FISE_CALCUL_DOSAR;
}

// Case-file, application, inquiry and sheet numbers are "1 + the largest": the givers are serialized by one
// claim, held by a single save only while its transaction writes and by a mass run for its whole run.

// Told to a save that meets the numbers held by a run on another workstation.
QString MesajNumereOcupate();

class RezervareNumereDosare
{
public:
    // Waits a moment for another single save to end, then throws EroareDate(MesajNumereOcupate()).
    // Destroy it after the saving transaction has ended.
    explicit RezervareNumereDosare(db::Database &db);

private:
    std::optional<RevendicareLucrare> m_r;
};

// The largest case-file number committed or written by the transaction of Q; 0 for none.
int NumarDosarMaximInBaza(db::Query &Q);

// The texts of one column, read by the transaction of Q. `sql` is our own constant.
std::vector<QString> TexteDinBaza(db::Query &Q, const QString &sql);

// The numbers of a save's new case files, or of its new calculation sheets, checked again inside its
// transaction: a number that a row saved meanwhile on another workstation holds (in the database, but not
// among the rows the clerk's cache showed) gives way to the next free one. Numbers of 0 or less are left
// alone. Returns what the clerk is told of the numbers given instead, empty when every number stood.
QString RenumeroteazaDosareNoi(db::Query &Q, const std::vector<int *> &numere);
QString RenumeroteazaFiseNoi(db::Query &Q, const std::vector<int *> &numere);

// The case files and sheets the cache holds when a window opens: the rows its clerk could have seen,
// whatever the cache reads in later while the window stays open.
struct NumereVazute
{
    QSet<int> Dosare, Fise;
    int MaximDosar = 0, MaximFisa = 0;
};
NumereVazute NumereVazuteAcum();

// As above, judged against the rows seen when the window opened.
QString RenumeroteazaDosareNoi(db::Query &Q, const std::vector<int *> &numere, const NumereVazute &vazute);
QString RenumeroteazaFiseNoi(db::Query &Q, const std::vector<int *> &numere, const NumereVazute &vazute);

// The same for numbers the window proposed ("1 + the largest" it knew): any row that holds one by now
// came after the proposal, seen by the cache or not, and the number gives way to the next free one.
QString RenumeroteazaDosarePropuse(db::Query &Q, const std::vector<int *> &numere);

// Whether a save gives the row a number to check again: a new row with a number, or a stored one
// whose number is not the one the cache holds for it (a page or a sheet window proposed another).
bool NumarDosarDeVerificat(const UStructuriDate::TDOSARE &d);
bool NumarFisaDeVerificat(const UStructuriDate::TLISTA_FISE_CALCUL_DOSAR &f);
