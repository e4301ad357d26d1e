#include "Utilizatori.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/Cp1250.h"
#include "core/util/UParole.h"
#include "configuration/ScriereInTranzactie.h"
#include "datamodel/TCache.h"
#include "platform/db/DataModule.h"

#include <QSet>
#include <optional>

using namespace UStructuriDate;

namespace {

TListaUTILIZATORI &listaUtilizatori()
{
    return Cache->Configurari->ListaUTILIZATORI;
}

const QString kNumeOcupat = QStringLiteral("Exista deja un utilizator cu acest nume de utilizator.");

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
    const QString utilizator = d.Utilizator.trimmed();
    if (utilizator.isEmpty())
        return QStringLiteral("Nu ati introdus numele de utilizator");
    if (d.Nume.isEmpty() && d.Prenume.isEmpty())
        return QStringLiteral("Trebuie sa introduceti fie numele fie prenumele real al utilizatorului");
    if (d.NrBife == 0)
        return QStringLiteral("Acest utlizator NU are niciun drept de acces!\r\nCe rost are sa introduceti un "
                              "utilizator daca nu are niciun drept de acces?");
    if (utilizator.toUpper() == NumeUtilizatorService())
        return QStringLiteral("Utilizatorul ") + NumeUtilizatorService() +
               QStringLiteral(" este unul de service si este rezervat exclusiv persoanelor autorizate care "
                              "efectueaza mentenanta acestei aplicatii!");
    return {};
}

QString CheieNumeUtilizator(const QString &nume)
{
    // the comma-below letters are stored as the cedilla ones
    return cp1250::VirgulaSubInCedila(nume.trimmed()).toCaseFolded();
}

QString VerificaNumeUtilizatorLiber(int id_utilizator, const QString &nume)
{
    QString mesaj;
    CitesteDirect([&](db::Query &q) { mesaj = numeOcupat(q, id_utilizator, nume); });
    return mesaj;
}

int SalveazaUtilizator(const TUTILIZATORI &rand, const QString &parola, const QList<int> &sectiuni)
{
    int id = rand.ID_UTILIZATOR;
    ScrieInTranzactie(listaUtilizatori(), [&](db::Query &q) {
        // asked again here, so that no caller saves a second account of one name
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
    });
    return id;
}

void StergeUtilizator(const TUTILIZATORI &rand)
{
    const int id = rand.ID_UTILIZATOR;
    const TUTILIZATORI copie = rand;   // `rand` may be a row the delete frees
    ScrieInTranzactie(listaUtilizatori(), [&](db::Query &q) {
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
    ScrieInTranzactie(listaUtilizatori(), [&](db::Query &q) { listaUtilizatori().FaUpdate(rand, q); });
    return rand.PAROLA;
}
