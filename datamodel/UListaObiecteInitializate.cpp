#include "UListaObiecteInitializate.h"
#include "core/util/EroareAplicatie.h"

#include "core/util/LoginGlobals.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/ComparareRomana.h"
#include "platform/db/DataModule.h"
#include "platform/db/Error.h"

#include <algorithm>
#include <stdexcept>

std::unique_ptr<TDrepturiAcces> DrepturiAcces;
std::unique_ptr<TSugestieSmart> SugestieSmart;
std::function<void()> LaContInexistent;

namespace {
QString cheieDrept(int sectiune, int utilizator)
{
    return QString::number(sectiune) + u' ' + QString::number(utilizator);
}
} // namespace

TDrepturiAcces::TDrepturiAcces(db::Query &Q)
{
    Q.SetSQL(QStringLiteral("select id_sectiune, id_utilizator from drepturi_acces"));
    Q.Open();
    try {
        for (; !Q.Eof(); Q.Next()) {
            TDreptAcces d{Q.FieldByName(QStringLiteral("id_sectiune")).AsInteger(),
                          Q.FieldByName(QStringLiteral("id_utilizator")).AsInteger()};
            const QString cheie = cheieDrept(d.id_sectiune, d.id_utilizator);
            if (Dict.contains(cheie))
                throw db::Error(QStringLiteral("Dreptul de acces %1 apare de doua ori in DREPTURI_ACCES").arg(cheie));
            Dict.insert(cheie, d);
        }
    } catch (...) {
        Q.Close();
        throw;
    }
    Q.Close();
}

bool TDrepturiAcces::AmDreptDeAcces(int id_sectiune) const
{
    if (IdUtilizatorLogat == -1)
        return true;
    return Dict.contains(cheieDrept(id_sectiune, IdUtilizatorLogat));
}

bool TDrepturiAcces::RecitesteUtilizatorul(int id_utilizator, db::Transaction &tr)
{
    // the account and its rights in one read: no row at all means no account
    db::Query Q(*tr.Db(), tr);
    Q.SetSQL(QStringLiteral("select d.id_sectiune from utilizatori u left join drepturi_acces d "
                            "on d.id_utilizator = u.id_utilizator where u.id_utilizator = :id_utilizator"));
    Q.ParamByName(QStringLiteral("id_utilizator")).SetAsInteger(id_utilizator);
    bool exista = false;
    QList<int> sectiuni;
    Q.Open();
    try {
        for (; !Q.Eof(); Q.Next()) {
            exista = true;
            const db::Field &f = Q.FieldByName(QStringLiteral("id_sectiune"));
            if (!f.IsNull())
                sectiuni << f.AsInteger();
        }
    } catch (...) {
        Q.Close();
        throw;
    }
    Q.Close();
    for (auto it = Dict.begin(); it != Dict.end();)
        it = it->id_utilizator == id_utilizator ? Dict.erase(it) : std::next(it);
    for (int s : sectiuni)
        Dict.insert(cheieDrept(s, id_utilizator), TDreptAcces{s, id_utilizator});
    return exista;
}

EroareContInexistent::EroareContInexistent() : EroareDate(MesajContInexistent()) {}

QString MesajContInexistent()
{
    return QStringLiteral("Contul dumneavoastra de utilizator (%1) nu mai exista: a fost sters de pe alt calculator."
                          "\r\nNu s-a salvat nimic. Programul se intoarce la fereastra de autentificare.")
        .arg(NumeUtilizatorLogat);
}

namespace {

// The logged-in user's stored rights read again; false when the account is gone. The service account is
// stored nowhere and keeps every right; rights never loaded (no login) are not read either.
bool contulExista()
{
    if (IdUtilizatorLogat == -1 || !DrepturiAcces || !GlobalTR)
        return true;
    bool exista = false;
    if (GlobalTR->Active()) {
        exista = DrepturiAcces->RecitesteUtilizatorul(IdUtilizatorLogat, *GlobalTR);
    } else {
        db::Transaction citire(*GlobalTR->Db());
        db::RollbackGuard g(citire);
        citire.StartTransaction();
        exista = DrepturiAcces->RecitesteUtilizatorul(IdUtilizatorLogat, citire);
        citire.Commit();
    }
    if (!exista && LaContInexistent)
        LaContInexistent();
    return exista;
}

const QString kFaraAcces = QStringLiteral("Nu aveti acces la aceasta sectiune");

} // namespace

bool AreDrept(Sectiune s)
{
    return DrepturiAcces ? DrepturiAcces->AmDreptDeAcces(s) : IdUtilizatorLogat == -1;
}

bool CereDrept(Sectiune s)
{
    if (!contulExista()) {
        ShowMessage(MesajContInexistent());
        return false;
    }
    if (AreDrept(s))
        return true;
    ShowMessage(kFaraAcces);
    return false;
}

void VerificaDrept(Sectiune s)
{
    if (!contulExista())
        throw EroareContInexistent();
    if (!AreDrept(s))
        throw UStructuriDate::EroareDate(kFaraAcces);
}

void TLinieSugestieSmart::SetClasificare(int v)
{
    if (v != fClasificare)
        fTipLinie = TTipLinieLoco::tllModificat;
    fClasificare = v;
}

void TLiniePozitieSugestieSmart::AdaugaLinie(const UStructuriDate::TSUGESTIE &s)
{
    auto l = std::make_unique<TLinieSugestieSmart>();
    l->fid_sugestie = s.ID_SUGESTIE;
    l->fLocatie = s.LOCATIE;
    l->fText = s.TEXT;
    l->fClasificare = s.CLASIFICARE;
    l->fTipLinie = s.ID_SUGESTIE <= 0 ? TTipLinieLoco::tllNou : TTipLinieLoco::tllVechi;
    Dict.emplace(s.ID_SUGESTIE, std::move(l));
}

void TLiniePozitieSugestieSmart::Sortare()
{
    if (m_afisare.empty())
        for (auto &[id, l] : Dict)
            m_afisare.push_back(l.get());
    std::stable_sort(m_afisare.begin(), m_afisare.end(), [](const TLinieSugestieSmart *a, const TLinieSugestieSmart *b) {
        if (a->fClasificare != b->fClasificare)
            return a->fClasificare > b->fClasificare;
        const int t = UStructuriDate::ComparaText(a->fText, b->fText);
        if (t != 0)
            return t < 0;
        return a->fid_sugestie < b->fid_sugestie;
    });
}

QString TLiniePozitieSugestieSmart::PozitiaCurenta() const
{
    if (m_afisare.empty())
        return QString();
    return m_afisare.at(static_cast<size_t>(std::clamp(fPozitiaCurenta, 0, Count() - 1)))->fText;
}

QString TLiniePozitieSugestieSmart::PozitiaUrmatoare()
{
    if (m_afisare.empty())
        return QString();
    fPozitiaCurenta = (fPozitiaCurenta + 1 >= Count()) ? 0 : fPozitiaCurenta + 1;
    const QString text = m_afisare[static_cast<size_t>(fPozitiaCurenta)]->fText;
    Sortare();
    return text;
}

QString TLiniePozitieSugestieSmart::PozitiaAnterioara()
{
    if (m_afisare.empty())
        return QString();
    fPozitiaCurenta = (fPozitiaCurenta <= 0) ? Count() - 1 : fPozitiaCurenta - 1;
    const QString text = m_afisare[static_cast<size_t>(fPozitiaCurenta)]->fText;
    Sortare();
    return text;
}

void TLiniePozitieSugestieSmart::ConfirmaTextulCurent(const QString &Locatie)
{
    if (fTextulCurentFinal.isEmpty())
        return;
    bool gasit = false;
    for (auto &[id, l] : Dict) {
        if (l->fText == fTextulCurentFinal) {
            l->fClasificare += 1;
            l->fTipLinie = TTipLinieLoco::tllModificat;
            gasit = true;
        }
    }
    if (!gasit) {
        auto l = std::make_unique<TLinieSugestieSmart>();
        l->fTipLinie = TTipLinieLoco::tllNou;
        l->fid_sugestie = -1;
        l->fLocatie = Locatie;
        l->fText = fTextulCurentFinal;
        l->fClasificare = 1;
        Dict.emplace(-1, std::move(l));
    }
}

void TLiniePozitieSugestieSmart::SalveazaInDB(UStructuriDate::TListaSUGESTIE &lista, db::Query &Q)
{
    for (auto &intrare : Dict) {
        auto &l = intrare.second;   // a lambda may not capture a structured binding before clang 16
        auto insereaza = [&] {
            auto rand = std::make_shared<UStructuriDate::TSUGESTIE>();
            rand->LOCATIE = l->fLocatie;
            rand->TEXT = l->fText;
            rand->CLASIFICARE = l->fClasificare;
            lista.FaInsert(rand, Q);
        };
        switch (l->fTipLinie) {
        case TTipLinieLoco::tllVechi:
            break;
        case TTipLinieLoco::tllNou:
            if (!l->fText.isEmpty())
                insereaza();
            break;
        case TTipLinieLoco::tllModificat:
            if (l->fid_sugestie < 0) {
                if (!l->fText.isEmpty())
                    insereaza();
            } else {
                UStructuriDate::TListaSUGESTIE::PtrRand master;
                if (!lista.GetSUGESTIE(l->fid_sugestie, master))
                    throw EroareAplicatie(QStringLiteral("Boom!"));
                UStructuriDate::TSUGESTIE copie = *master;
                copie.CLASIFICARE = l->fClasificare;
                lista.FaUpdate(copie, Q);
            }
            break;
        default:
            throw EroareAplicatie(QStringLiteral(
                "Oare de ce am ajuns aici cu o valoare necunoscuta pentru identificatorul de salvare?!?!"));
        }
    }
}

TSugestieSmart::TSugestieSmart(UStructuriDate::TListaSUGESTIE &lista) : m_lista(lista)
{
    Populeaza();
}

void TSugestieSmart::Populeaza()
{
    Dict.clear();
    UStructuriDate::PauzaValidare<UStructuriDate::TListaSUGESTIE> pauza(m_lista);
    for (const auto &s : m_lista.Lista())
        AdaugaSugestie(*s);
}

void TSugestieSmart::AdaugaSugestie(const UStructuriDate::TSUGESTIE &s)
{
    auto &set = Dict[s.LOCATIE];
    if (!set)
        set = std::make_unique<TLiniePozitieSugestieSmart>(s.LOCATIE);
    set->AdaugaLinie(s);
}

TLiniePozitieSugestieSmart &TSugestieSmart::ListaPentruLocatia(const QString &Locatie)
{
    auto &set = Dict[Locatie];
    if (!set) {
        set = std::make_unique<TLiniePozitieSugestieSmart>(Locatie);
        UStructuriDate::TSUGESTIE gol;
        gol.ID_SUGESTIE = -2;
        gol.LOCATIE = Locatie;
        gol.CLASIFICARE = 1;
        set->AdaugaLinie(gol);
    }
    set->Sortare();
    return *set;
}

void TSugestieSmart::SalveazaLista(db::Query &Q)
{
    for (auto &[locatie, set] : Dict) {
        set->ConfirmaTextulCurent(locatie);
        set->SalveazaInDB(m_lista, Q);
    }
}
