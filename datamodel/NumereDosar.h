#pragma once

#include "datamodel/RevendicareLucrare.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace db {
class Database;
class Query;
}

namespace UStructuriDate {
struct TDOSARE;
struct TLISTA_FISE_CALCUL_DOSAR;
}

// Case-file and sheet numbers are "1 + the largest". A save draws or checks them again under a lock
// taken inside its own transaction, on the numbers' row of LUCRARI_REZERVATE: another save that files a
// number waits for it the ordinary lock wait, no longer, and the wait ends with that save. The heating
// run takes the same lock in its transaction for its whole run.
//
// The order of a save's locks, the same in every saver (the person file, the change request, the
// incentive holders' new case file, the heating run), so that two saves never wait on each other in a
// circle: first the numbers (IaNumerele), before any write of the save, when it files a number; then the
// holder's row (TineTitularul, or the holder's own PERSOANE row written first); then the person's other
// rows. A save waits at most for the one ahead of it, and then meets what that one changed.

// Told to a save whose lock wait ran out behind another workstation's save or run that files case files;
// `calculator` names that computer where the server tells it.
QString MesajNumereOcupate(const QString &calculator = QString());

// Takes the numbers' lock in the transaction of Q (held until it ends; asked of the server once per
// transaction). A save that committed meanwhile lets it go and it is taken; one still open past the wait:
// EroareDate(MesajNumereOcupate(...)).
void IaNumerele(db::Query &Q);

// Holds the holder's PERSOANE row to the end of the transaction of Q (asked once per transaction): two
// saves of one person's rows run one after the other, the later one meeting what the earlier stored.
// A holder deleted meanwhile: db::RowDeletedError.
void TineTitularul(db::Query &Q, int id_persoana);
// The holder's PERSOANE row was just written by the transaction of Q, which holds it as TineTitularul does.
void TitularulScris(db::Query &Q, int id_persoana);

// The largest case-file number committed or written by the transaction of Q; 0 for none.
int NumarDosarMaximInBaza(db::Query &Q);

// The texts of one column, read by the transaction of Q. `sql` is our own constant.
std::vector<QString> TexteDinBaza(db::Query &Q, const QString &sql);

// What the clerk could have seen when a window opened: the case-file, sheet and application keys given by then (keys are
// drawn from generators, so a row with a larger key came meanwhile); read in one call, whatever the town's
// size. -1: judged against the rows the cache holds at the check.
struct NumereVazute
{
    int CheieDosar = -1, CheieFisa = -1, CheieCerere = -1;
};
NumereVazute NumereVazuteAcum();

// The numbers of a save's new case files, or of its new calculation sheets, checked again inside its
// transaction, under the numbers' lock (IaNumerele): a number that a row saved meanwhile on another
// workstation holds gives way to the next free one. Numbers of 0 or less are left alone. Returns what
// the clerk is told of the numbers given instead, empty when every number stood; the caller tells it
// once the save has committed.
QString RenumeroteazaDosareNoi(db::Query &Q, const std::vector<int *> &numere, const NumereVazute &vazute);
QString RenumeroteazaFiseNoi(db::Query &Q, const std::vector<int *> &numere, const NumereVazute &vazute);
// As above, judged against the rows the cache holds now.
QString RenumeroteazaDosareNoi(db::Query &Q, const std::vector<int *> &numere);
QString RenumeroteazaFiseNoi(db::Query &Q, const std::vector<int *> &numere);

// The same for numbers the window proposed ("1 + the largest" it knew): any row that holds one by now
// came after the proposal, seen by the cache or not, and the number gives way to the next free one.
QString RenumeroteazaDosarePropuse(db::Query &Q, const std::vector<int *> &numere);

// Whether a save gives the row a number to check again: a new row with a number, or a stored one
// whose number is not the one the cache holds for it (a page or a sheet window proposed another).
bool NumarDosarDeVerificat(const UStructuriDate::TDOSARE &d);
bool NumarFisaDeVerificat(const UStructuriDate::TLISTA_FISE_CALCUL_DOSAR &f);

// The applications' and the inquiries' numbers are one series, given by G_NR_DOCUMENT: every window proposes
// its next value that no stored application or inquiry bears, and the heating run draws its block alike. A
// number typed by hand never moves the series. Every save that files a number checks it against both tables
// under the numbers' lock, so that no number stands for two documents of the series. A stored number is
// found by the index on its significant number (the schema's NUMAR_SEMNIFICATIV), never by reading texts.

// The number a document's text stands for: its digits read as one number (the first 18); 0 for none.
int64_t NumarDocumentSemnificativ(const QString &text);

// `cate` next values of the series that no stored application or inquiry bears and that are none of
// `rezervate`, drawn by the transaction of Q in one call; the series moves past the values it gives only.
std::vector<int64_t> NumereDocumenteLibere(db::Query &Q, int cate, const std::vector<int64_t> &rezervate = {});

// One such value, under the numbers' lock (IaNumerele).
int64_t NumarDocumentLiber(db::Query &Q, const std::vector<int64_t> &rezervate = {});

// The number a window proposes before its save, drawn outside any save (the save checks it again) and
// spent even when the clerk cancels.
int64_t NumarDocumentPropus();
// Whether this workstation's windows (the connection of Q) proposed `numar`: stored by now, it was given
// meanwhile.
bool NumarDocumentPropusAici(db::Query &Q, int64_t numar);

// Whether a stored application other than `afaraDeCerere` (its ID_CERERE), or a stored inquiry, bears the
// significant number `numar`; read by the transaction of Q, which holds the numbers' lock (IaNumerele).
bool NumarDocumentStocat(db::Query &Q, int64_t numar, int afaraDeCerere = -1);

// A new application's or inquiry's number on the person file's OK.
struct DocumentNou
{
    QString *Numar;
    bool Ancheta;
};

// The numbers of a save's new applications and inquiries, checked inside its transaction under the numbers'
// lock (taken here when any has a number): one that a stored application or inquiry holds, or an earlier
// document of the same save, gives way to the next free number of the series. Returns what the clerk is told
// once the save has committed, empty when every number stood: "intre timp" for a number this workstation
// proposed (free then), "era deja dat" for any other.
QString RenumeroteazaDocumenteNoi(db::Query &Q, const std::vector<DocumentNou> &documente);
