#include "Utilizatori.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/Cp1250.h"
#include "core/util/UParole.h"
#include "configuration/ScriereInTranzactie.h"
#include "datamodel/TCache.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "platform/db/DataModule.h"
#include "platform/db/Error.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSet>
#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

using namespace UStructuriDate;

namespace {

TListaUTILIZATORI &listaUtilizatori()
{
    return Cache->Configurari->ListaUTILIZATORI;
}

const QString kNumeOcupat = QStringLiteral("Exista deja un utilizator cu acest nume de utilizator.");
const QString kFaraNume = QStringLiteral("Nu ati introdus numele de utilizator");

// Such characters make a name that prints exactly like another account's.
bool nuSeTipareste(char32_t c)
{
    return QChar::category(c) == QChar::Other_Format;
}

QString mesajCaractere(const QString &nume)
{
    const QString utilizator = nume.trimmed();
    for (char32_t c : utilizator.toUcs4())
        if (nuSeTipareste(c) || QChar::category(c) == QChar::Other_Control)
            return QStringLiteral("Numele de utilizator contine caractere ascunse (un Tab, o cratima ascunsa, un "
                                  "spatiu de latime zero sau altele asemenea), cu care s-ar tipari la fel ca numele "
                                  "altui utilizator.\r\nScrieti numele din nou, fara ele.");
    return {};
}

bool esteNumeService(const QString &nume)
{
    return CheieNumeUtilizator(nume) == CheieNumeUtilizator(NumeUtilizatorService());
}

QString mesajService()
{
    return QStringLiteral("Utilizatorul ") + NumeUtilizatorService() +
           QStringLiteral(" este unul de service si este rezervat exclusiv persoanelor autorizate care "
                          "efectueaza mentenanta acestei aplicatii!");
}

// Read from the database, not the cache: another workstation may have added the name meanwhile.
QString numeOcupat(db::Query &q, int id_utilizator, const QString &nume)
{
    const QString cheie = CheieNumeUtilizator(nume);
    bool ocupat = false;
    std::optional<QString> propriu;
    q.SetSQL(QStringLiteral("select id_utilizator, nume_utilizator from utilizatori"));
    for (q.Open(); !q.Eof(); q.Next()) {
        const int id = q.FieldByName(QStringLiteral("id_utilizator")).AsInteger();
        const QString n = q.FieldByName(QStringLiteral("nume_utilizator")).AsString();
        if (id == id_utilizator)
            propriu = n;
        else if (CheieNumeUtilizator(n) == cheie)
            ocupat = true;
    }
    q.Close();
    // a name the account already has is no new clash
    if (propriu && CheieNumeUtilizator(*propriu) == cheie)
        return {};
    return ocupat ? kNumeOcupat : QString();
}

} // namespace

void TListaMicaSectiuni::PopuleazaLista(int grupa_acces, const QList<int> &drepturi,
                                        const CopiiLista<TSECTIUNI_ACCESE> &sectiuni)
{
    clear();
    for (const auto &s : sectiuni)
        if (s->GRUPA_ACCES == grupa_acces && s->GRUPA_ACCES != -1)
            push_back({s->ID_SECTIUNE, s->DENUMIRE, s->GRUPA_ACCES, drepturi.contains(s->ID_SECTIUNE)});
}

void TListaGrupeSectiuni::PopuleazaLista(int id_utilizator)
{
    clear();
    auto &lista = Cache->Configurari->ListaSECTIUNI_ACCESE;
    PauzaValidare pauza(lista);
    const QList<int> drepturi = id_utilizator == -1 ? QList<int>() : DrepturiUtilizator(id_utilizator);
    const auto sectiuni = lista.Lista();
    for (const auto &s : sectiuni) {
        if (s->GRUPA_ACCES != -1)
            continue;
        TGrupaSectiuni g;
        g.id_sectiune = s->ID_SECTIUNE;
        g.Denumire = s->DENUMIRE;
        g.ListaMicaSectiuni.PopuleazaLista(s->ID_SECTIUNE, drepturi, sectiuni);
        push_back(std::move(g));
    }
}

QList<int> DrepturiUtilizator(int id_utilizator)
{
    const bool proprie = !GlobalTR->Active();
    db::RollbackGuard g(*GlobalTR);
    if (proprie)
        GlobalTR->StartTransaction();
    db::Query &q = *GlobalQ;
    q.SetSQL(QStringLiteral("select id_sectiune from drepturi_acces where id_utilizator = :id_utilizator"));
    q.ParamByName(QStringLiteral("id_utilizator")).SetAsInteger(id_utilizator);
    QList<int> r;
    q.Open();
    for (; !q.Eof(); q.Next())
        r << q.FieldByName(QStringLiteral("id_sectiune")).AsInteger();
    q.Close();
    if (proprie)
        GlobalTR->Rollback();
    return r;
}

QString NumeUtilizatorService()
{
    return QStringLiteral("OPERANT");
}

QString VerificaUtilizator(const DateUtilizator &d)
{
    if (d.Nou && d.Parola.isEmpty())
        return QStringLiteral("Nu ati introdus parola!");
    if (d.Nou && d.ParolaRe.isEmpty())
        return QStringLiteral("Nu ati REintrodus parola!\r\nAceasta este o masura de siguranta impotriva tastarii "
                              "eronate a parolei.");
    if (d.Parola != d.ParolaRe)
        return QStringLiteral("Parola nu a fost completata identic in cele 2 campuri!");
    if (d.Utilizator.trimmed().isEmpty())
        return kFaraNume;
    if (const QString m = mesajCaractere(d.Utilizator); !m.isEmpty())
        return m;
    if (d.Nume.isEmpty() && d.Prenume.isEmpty())
        return QStringLiteral("Trebuie sa introduceti fie numele fie prenumele real al utilizatorului");
    if (d.NrBife == 0)
        return QStringLiteral("Acest utilizator NU are niciun drept de acces!\r\nCe rost are sa introduceti un "
                              "utilizator daca nu are niciun drept de acces?");
    if (esteNumeService(d.Utilizator))
        return mesajService();
    return {};
}

QString CheieNumeUtilizator(const QString &nume)
{
    QString r;
    r.reserve(nume.size());
    for (char32_t c : nume.toUcs4()) {
        if (nuSeTipareste(c))
            continue;
        if (QChar::isSpace(c))
            c = U' ';
        r += QString::fromUcs4(&c, 1);
    }
    // the comma-below letters are stored as the cedilla ones
    return cp1250::VirgulaSubInCedila(r.trimmed()).toCaseFolded();
}

QString VerificaNumeUtilizator(const QString &nume)
{
    if (nume.trimmed().isEmpty())
        return kFaraNume;
    if (const QString m = mesajCaractere(nume); !m.isEmpty())
        return m;
    if (esteNumeService(nume))
        return mesajService();
    return {};
}

QString VerificaNumeUtilizatorLiber(int id_utilizator, const QString &nume)
{
    QString mesaj;
    CitesteDirect([&](db::Query &q) { mesaj = numeOcupat(q, id_utilizator, nume); });
    return mesaj;
}

QString MesajConturiOcupate()
{
    return QStringLiteral("Alt calculator salveaza chiar acum un utilizator si nu a terminat (de exemplu, acel "
                          "calculator a pierdut legatura cu serverul). Nu s-a salvat nimic. Incercati din nou peste "
                          "cateva minute.");
}

RevendicareLucrare IaLacatulConturilor(db::Transaction &tr, db::Query &)
{
    // a claim of its own row, which nothing refers to: the rights a save writes wait on nothing. Another
    // account save is short, so the claim is tried again for the transaction's lock wait.
    RevendicareLucrare r(*tr.Db(), Lucrare::Conturi, MesajConturiOcupate(), std::max(tr.LockTimeout(), 1) * 1000);
    tr.StartTransaction();
    return r;
}

int SalveazaUtilizator(const TUTILIZATORI &rand, const QString &parola, const QList<int> &sectiuni)
{
    // asked here too, so that no caller saves what the dialog refuses
    if (const QString m = VerificaNumeUtilizator(rand.NUME_UTILIZATOR); !m.isEmpty())
        throw EroareAplicatie(m);
    int id = rand.ID_UTILIZATOR;
    db::Query &q = *GlobalQ;
    try {
        // the name is checked only under the claim: a save of the same name elsewhere has committed or
        // waits; the claim goes after the transaction has ended
        const RevendicareLucrare conturi = IaLacatulConturilor(*GlobalTR, q);
        db::RollbackGuard g(*GlobalTR);
        // asked of the database: a right taken away on another workstation holds from this save on
        VerificaDrept(Sectiune::Utilizatori);
        const QString ocupat = numeOcupat(q, id, rand.NUME_UTILIZATOR);
        if (!ocupat.isEmpty())
            throw EroareAplicatie(ocupat);
        if (id == -1) {
            auto nou = std::make_shared<TUTILIZATORI>(rand);
            nou->NUME_UTILIZATOR = rand.NUME_UTILIZATOR.trimmed();
            nou->PAROLA = HashParola(parola);
            id = listaUtilizatori().FaInsert(nou, q);
        } else {
            // the password changes only through its own dialog: keep what is stored
            TUTILIZATORI scris = rand;
            scris.NUME_UTILIZATOR = rand.NUME_UTILIZATOR.trimmed();
            TListaUTILIZATORI::PtrRand stocat;
            if (listaUtilizatori().Get(id, stocat))
                scris.PAROLA = stocat->PAROLA;
            listaUtilizatori().FaUpdate(scris, q);
        }
        q.SetSQL(QStringLiteral("delete from drepturi_acces where id_utilizator = :id_utilizator"));
        q.ParamByName(QStringLiteral("id_utilizator")).SetAsInteger(id);
        q.ExecSQL();
        QSet<int> scrise;
        for (int s : sectiuni) {
            if (scrise.contains(s))
                continue;
            scrise.insert(s);
            q.SetSQL(QStringLiteral(
                "insert into drepturi_acces (id_utilizator, id_sectiune) values (:id_utilizator, :id_sectiune)"));
            q.ParamByName(QStringLiteral("id_utilizator")).SetAsInteger(id);
            q.ParamByName(QStringLiteral("id_sectiune")).SetAsInteger(s);
            q.ExecSQL();
        }
        GlobalTR->Commit();
    } catch (...) {
        // the list holds what is stored, not what this save left in memory
        try {
            listaUtilizatori().Lista();
        } catch (...) {
        }
        throw;
    }
    return id;
}

namespace {

// One write of the users page on the shared transaction, under the accounts' lock and only while the
// logged-in user still holds the right to the page; the list is read again after a failure.
template <class F>
void ScrieContul(F &&scrie)
{
    try {
        const RevendicareLucrare conturi = IaLacatulConturilor(*GlobalTR, *GlobalQ);
        db::RollbackGuard g(*GlobalTR);
        VerificaDrept(Sectiune::Utilizatori);
        scrie(*GlobalQ);
        GlobalTR->Commit();
    } catch (...) {
        try {
            listaUtilizatori().Lista();
        } catch (...) {
        }
        throw;
    }
}

} // namespace

void StergeUtilizator(const TUTILIZATORI &rand)
{
    const int id = rand.ID_UTILIZATOR;
    const TUTILIZATORI copie = rand;   // `rand` may be a row the delete frees
    ScrieContul([&](db::Query &q) {
        q.SetSQL(QStringLiteral("delete from drepturi_acces where id_utilizator = :id_utilizator"));
        q.ParamByName(QStringLiteral("id_utilizator")).SetAsInteger(id);
        q.ExecSQL();
        listaUtilizatori().FaDelete(copie, q);
    });
}

QString VerificaSchimbareParola(const QString &veche, const QString &noua, const QString &repetata,
                                const QString &stocata)
{
    if (veche.isEmpty())
        return QStringLiteral("Nu ati introdus parola veche (pentru autentificare)!");
    if (noua.isEmpty())
        return QStringLiteral("Nu ati introdus parola noua!");
    if (repetata.isEmpty())
        return QStringLiteral("Pentru siguranta, va rugam reintroduceti noua parola, pentru a evita tastarea eronata");
    if (noua != repetata)
        return QStringLiteral("Parola noua nu a fost identic introdusa in cele 2 casete!");
    if (!VerificaParola(veche, stocata))
        return QStringLiteral(
            "Parola veche este eronata!!!\r\nPosibil se incearca o modificare de parola neautorizata.\r\n\r\n"
            "In cazul in care se doreste totusi, modificarea parolei fara acordul utilizatorului in cauza, va rugam "
            "contactati personal autorizat de service!");
    return {};
}

QString SchimbaParola(int id_utilizator, const QString &noua)
{
    TListaUTILIZATORI::PtrRand stocat;
    if (!listaUtilizatori().Get(id_utilizator, stocat))
        throw EroareAplicatie(QStringLiteral("Utilizatorul nu mai exista in baza de date"));
    TUTILIZATORI rand = *stocat;
    rand.PAROLA = HashParola(noua);
    ScrieContul([&](db::Query &q) { listaUtilizatori().FaUpdate(rand, q); });
    return rand.PAROLA;
}
