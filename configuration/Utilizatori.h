#pragma once

#include "datamodel/RevendicareLucrare.h"
#include "datamodel/TabeleUtilizatori.h"

#include <QList>
#include <QString>
#include <memory>
#include <vector>

namespace db { class Query; class Transaction; }

// The access sections of one group, each checked when the user holds it.
struct TSectiuneMica
{
    int id_sectiune = 0;
    QString Denumire;
    int grupa_acces = -1;
    bool Bifata = false;
};

class TListaMicaSectiuni : public std::vector<TSectiuneMica>
{
public:
    // `drepturi`: the sections the user holds.
    void PopuleazaLista(int grupa_acces, const QList<int> &drepturi,
                        const UStructuriDate::CopiiLista<UStructuriDate::TSECTIUNI_ACCESE> &sectiuni);
};

struct TGrupaSectiuni
{
    int id_sectiune = 0;
    QString Denumire;
    TListaMicaSectiuni ListaMicaSectiuni;
};

class TListaGrupeSectiuni : public std::vector<TGrupaSectiuni>
{
public:
    // Every group heading (GRUPA_ACCES empty) in list order with its sections; -1: a new user.
    void PopuleazaLista(int id_utilizator);
};

// The sections a stored user holds, in a read transaction of its own when none is open.
QList<int> DrepturiUtilizator(int id_utilizator);

// The login name reserved to the built-in service account.
QString NumeUtilizatorService();

// What the user dialog holds when saved.
struct DateUtilizator
{
    bool Nou = false;
    QString Parola, ParolaRe;
    QString Utilizator, Nume, Prenume;
    int NrBife = 0;
};

// The first check the dialog fails, in the dialog's order, as its message; empty when it passes.
QString VerificaUtilizator(const DateUtilizator &d);

// How login names are told apart: without the blanks around them and the characters that do not
// print (a soft hyphen, a zero-width space), every blank as a plain space, whatever the case, the
// comma-below letters as the cedilla ones.
QString CheieNumeUtilizator(const QString &nume);
// The checks of the login name alone, in the dialog's order: typed, no character that does not
// print, not the service account's; the message of the first that fails, empty when they pass.
QString VerificaNumeUtilizator(const QString &nume);
// "Exista deja un utilizator cu acest nume de utilizator." when another account than `id_utilizator`
// (-1: a new one) holds that name; empty otherwise. An account keeps the name it has, even one an older
// database gave to two accounts.
QString VerificaNumeUtilizatorLiber(int id_utilizator, const QString &nume);

// Told when another workstation's account save keeps its claim past the transaction's wait.
QString MesajConturiOcupate();
// Claims the accounts (Lucrare::Conturi), then starts `tr`: two saves of one new name never both pass
// the name's check. A claim let go by a save that committed is taken again within the transaction's
// wait; past it the save is refused (EroareDate, MesajConturiOcupate() naming the computer where known).
// Hold what it returns until `tr` has ended.
[[nodiscard]] RevendicareLucrare IaLacatulConturilor(db::Transaction &tr, db::Query &q);

// Writes the user and exactly `sectiuni` as the user's rights, in one transaction that first takes
// the accounts' lock; a new user (key -1) gets `parola` hashed and its new key. The login name is
// stored without the blanks around it and is refused (EroareAplicatie) when VerificaNumeUtilizator
// refuses it or another account has it. After a failure the users list is read again.
int SalveazaUtilizator(const UStructuriDate::TUTILIZATORI &rand, const QString &parola, const QList<int> &sectiuni);

// Deletes the user with the user's rights, in one transaction.
void StergeUtilizator(const UStructuriDate::TUTILIZATORI &rand);

// The password dialog's checks in order; empty when they pass.
QString VerificaSchimbareParola(const QString &veche, const QString &noua, const QString &repetata,
                                const QString &stocata);
// Stores the new password of the user (only that column changes) and returns the value stored.
QString SchimbaParola(int id_utilizator, const QString &noua);
