#include "GeneratorOras.h"
#include "Anchete.h"
#include "CereriDepuse.h"
#include "SumeRecalculate.h"

#include "DateRomanesti.h"
#include "Insertie.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QElapsedTimer>
#include <QSet>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace velorgen {

Dimensiuni Dimensiuni::Pentru(double factor)
{
    const auto n = [factor](int baza) { return std::max(1, int(std::llround(baza * factor))); };
    return {n(20000), n(6000), n(3000), n(60000), n(120000), n(200000), n(24000), n(24000), n(12000), n(1000000)};
}

// How a home is heated: flats by district heat or gas, houses mostly by wood, some by gas or electricity.
static int RegimTermic(bool bloc, int id)
{
    if (bloc)
        return id % 3 == 0 ? 2 : 1;
    const int r = id % 10;
    return r < 6 ? 3 : r < 9 ? 2 : 8;
}

QStringList SectiuniPersoana()
{
    QStringList s{QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("F"),
                  QStringLiteral("G"), QStringLiteral("H")};
    for (int i = 1; i <= 17; ++i)
        s << QStringLiteral("H%1").arg(i);
    return s;
}

namespace {

// The emergency and the funeral aid are paid once, not month after month.
bool AjutorUnic(int tipDosar) { return tipDosar == 2 || tipDosar == 3; }

constexpr int JudetCNP = 26;   // every CNP of the town carries its county's code
const QDate Referinta(2025, 1, 1);   // ages are taken at this date, so the data does not depend on the clock

struct Persoana
{
    int id;
    QString nume, prenume;
    Sex sex;
    QDate nastere;
    int strada;   // index into the streets
    int regim = 0;   // the home's heating code (F_REG_TERMIC)
};

// A legal value and the days it is in force.
struct ValoareLegala
{
    QDate start, stop;
    Currency valoare;
};

// The value in force on a day: the last line that holds it, as the program looks it up.
Currency InVigoare(const std::vector<ValoareLegala> &linii, const QDate &zi)
{
    Currency v;
    for (const ValoareLegala &l : linii)
        if (l.start <= zi && zi <= l.stop)
            v = l.valoare;
    return v;
}

// One decision of a case file's history: the sheet it was taken on, its kind and its drawing-up day.
struct Decizie
{
    int fisa;
    QString stare;
    QDate data;
};

struct Strada
{
    int id, idLocalitate, idCodPostal, codPostal;
    QString denumire, localitate;
};

struct ScalaIncalzire
{
    QDate start, stop;
    QSet<int> regimuri;   // the heating codes (F_REG_TERMIC) some bracket pays
};

// The months a case file pays or may pay: from the day its grant takes effect to the day its
// cessation does; open while it is new, in payment or suspended.
struct Interval
{
    QDate start, stop;
    bool Suprapus(const Interval &a) const { return start < a.stop && a.start < stop; }
};

struct CopilLaGradinita
{
    int id;
    QDate nastere;
};

struct FisaVmg
{
    int idPersoana, idFisa, ore;
    QDate data;
};

// Keys taken from a table's generator in blocks, as the program itself takes them one by one.
class Chei
{
public:
    Chei(db::Database &d, db::Transaction &tr, const QString &generator) : m_q(d, tr)
    {
        m_q.SetSQL(QStringLiteral("select gen_id(%1, %2) as V from rdb$database").arg(generator).arg(Bloc));
    }
    int Urmatoarea()
    {
        if (m_urm > m_ultim) {
            m_q.Open();
            m_ultim = m_q.Fields(0).AsInteger();
            m_q.Close();
            m_urm = m_ultim - Bloc + 1;
        }
        return m_urm++;
    }

private:
    static constexpr int Bloc = 1000;
    db::Query m_q;
    int m_urm = 1, m_ultim = 0;
};

QDate ziIntre(Aleator &r, const QDate &a, const QDate &b)
{
    return a.addDays(r.Intre(0, int(std::max<qint64>(0, a.daysTo(b)))));
}

TDateTime td(const QDate &d) { return TDateTime::FromDate(d); }

constexpr const char *ColoaneSuplimenteEnergie[] = {"SUPL_ENERGIE_ELECTICA_30", "SUPL_COMBUSTIBILI_SOLIZI_20",
                                                    "SUPL_ENERGIE_TERMICA_CENTR_20", "SUPL_ENERGIE_TERMICA_10"};

// The ticks the application window makes for a home's heating: the electricity bill always, and the
// box of the heating (district heat, gas, solid fuel; electric heating has none of its own).
QStringList SuplimenteEnergie(int regim)
{
    QStringList s{QStringLiteral("SUPL_ENERGIE_ELECTICA_30")};
    if (regim == 1)
        s << QStringLiteral("SUPL_ENERGIE_TERMICA_10");
    else if (regim == 2)
        s << QStringLiteral("SUPL_ENERGIE_TERMICA_CENTR_20");
    else if (regim == 3)
        s << QStringLiteral("SUPL_COMBUSTIBILI_SOLIZI_20");
    return s;
}

Currency lei(Aleator &r, int min, int max) { return Currency::FromLei(r.Intre(min, max)); }

class Generator
{
public:
    Generator(db::Database &d, const OptiuniGenerare &o)
        : m_db(d), m_o(o), m_dim(Dimensiuni::Pentru(o.factor)), m_r(o.seed), m_tr(d)
    {
    }

    QMap<QString, int64_t> Ruleaza()
    {
        m_tr.StartTransaction();
        db::RollbackGuard garda(m_tr);
        pregateste();
        try {
            etapa(QStringLiteral("nomenclatoare"), [this] { nomenclatoare(); });
            etapa(QStringLiteral("persoane"), [this] { persoane(); });
            etapa(QStringLiteral("copii si intretinuti"), [this] { familii(); });
            etapa(QStringLiteral("dosare"), [this] { dosare(); });
            etapa(QStringLiteral("anchete sociale"), [this] { m_numar[QStringLiteral("ANCHETE_SOCIALE_DOSAR")] += GenereazaAnchete(m_db, m_tr, QDate(AnSfarsit + 1, 1, 1)); });
            etapa(QStringLiteral("cereri depuse"), [this] { m_numar[QStringLiteral("BK_CERERE")] += GenereazaCereriDepuse(m_db, m_tr); });
            etapa(QStringLiteral("luni, ore, prezente"), [this] { luniOrePrezente(); });
            etapa(QStringLiteral("urmarire"), [this] { urmarire(); });
            etapa(QStringLiteral("sume recalculate"), [this] { sumeRecalculate(); });
        } catch (...) {
            if (m_tr.Active())
                m_tr.Rollback();
            restaureazaAudit();
            throw;
        }
        restaureazaAudit();
        return m_numar;
    }

private:
    Insertie &ins(const QString &t)
    {
        auto &p = m_ins[t];
        if (!p)
            p = std::make_unique<Insertie>(m_db, m_tr, t);
        return *p;
    }
    Chei &chei(const QString &generator)
    {
        auto &p = m_chei[generator];
        if (!p)
            p = std::make_unique<Chei>(m_db, m_tr, generator);
        return *p;
    }
    void exec(const QString &sql)
    {
        db::Query q(m_db, m_tr);
        q.SetSQL(sql);
        q.ExecSQL();
    }
    int scalar(const QString &sql)
    {
        db::Query q(m_db, m_tr);
        q.SetSQL(sql);
        q.Open();
        const int v = q.Eof() || q.Fields(0).IsNull() ? 0 : q.Fields(0).AsInteger();
        q.Close();
        return v;
    }

    std::vector<ValoareLegala> valoriLegale(const QString &sql)
    {
        std::vector<ValoareLegala> v;
        db::Query q(m_db, m_tr);
        q.SetSQL(sql);
        for (q.Open(); !q.Eof(); q.Next())
            v.push_back({q.Fields(0).AsDate().ToDate(), q.Fields(1).AsDate().ToDate(), q.Fields(2).AsCurrency()});
        q.Close();
        return v;
    }

    template <class F> void etapa(const QString &nume, F f)
    {
        QElapsedTimer t;
        t.start();
        f();
        for (auto &[tabela, i] : m_ins)
            m_numar[tabela] += i->Randuri();
        m_ins.clear();
        m_tr.Commit();
        m_tr.StartTransaction();
        if (m_o.progres)
            m_o.progres(QStringLiteral("%1: %2 s").arg(nume).arg(t.elapsed() / 1000.0, 0, 'f', 1));
    }

    void pregateste()
    {
        if (scalar(QStringLiteral("select count(*) from persoane")) != 0)
            throw std::runtime_error("the database already holds persons");
        db::Query q(m_db, m_tr);
        q.SetSQL(QStringLiteral("select count(*), max(uac) from configurare"));
        q.Open();
        if (q.Fields(0).AsInteger() != 1)
            throw std::runtime_error("CONFIGURARE must hold exactly one row");
        m_uacVechi = q.Fields(1).IsNull() ? QVariant() : QVariant(q.Fields(1).AsString());
        q.Close();
        // with the audit on, every insert would add a trail row and need a user and a workstation
        exec(QStringLiteral("update configurare set uac = '1'"));
        // the triggers keep the change counters in the single row of HASH; without it they count nothing
        if (scalar(QStringLiteral("select count(*) from hash")) == 0) {
            db::Query c(m_db, m_tr);
            c.SetSQL(QStringLiteral("select trim(rdb$field_name) from rdb$relation_fields where rdb$relation_name = 'HASH'"));
            QStringList col, zero;
            for (c.Open(); !c.Eof(); c.Next()) {
                col << c.Fields(0).AsString();
                zero << QStringLiteral("0");
            }
            c.Close();
            exec(QStringLiteral("insert into hash (%1) values (%2)").arg(col.join(u','), zero.join(u',')));
        }
        m_isr = valoriLegale(QStringLiteral("select data_start, data_stop, valoare from formule_isr order by id_formula_isr"));
        m_multiplicatorSE = valoriLegale(
            QStringLiteral("select data_start, data_stop, valoare from formule_isr_se order by id_formule_isr_se"));
        incarcaScaleIncalzire();
        // the county whose code the town's CNPs carry (the counties are keyed by that code), else the first
        m_idJudet = scalar(QStringLiteral("select id_judet from judete where id_judet = %1").arg(JudetCNP));
        if (m_idJudet == 0)
            m_idJudet = scalar(QStringLiteral("select min(id_judet) from judete"));
        if (m_idJudet == 0)
            throw std::runtime_error("JUDETE is empty");
        m_tr.Commit();
        m_tr.StartTransaction();
    }

    // Each heating-aid scale's days and the heating codes some bracket of it pays.
    void incarcaScaleIncalzire()
    {
        db::Query q(m_db, m_tr);
        q.SetSQL(QStringLiteral("select c.data_start, c.data_stop, max(l.ajutor_gaze), max(l.ajutor_acordat), "
                                "max(l.electric) from cfg_ajutor_incalzire c join cfg_ajutor_incalzire_linii l on "
                                "l.id_cfg_ajutor_incalzire = c.id_cfg_ajutor_incalzire group by c.id_cfg_ajutor_incalzire, "
                                "c.data_start, c.data_stop"));
        for (q.Open(); !q.Eof(); q.Next()) {
            ScalaIncalzire sc{q.Fields(0).AsDate().ToDate(), q.Fields(1).AsDate().ToDate(), {}};
            const Currency zero;
            if (q.Fields(2).AsCurrency() > zero)
                sc.regimuri << 1 << 2;
            if (q.Fields(3).AsCurrency() > zero)
                sc.regimuri << 3;
            if (q.Fields(4).AsCurrency() > zero)
                sc.regimuri << 8;
            m_scaleIncalzire.push_back(sc);
        }
        q.Close();
    }

    // Whether a scale in force on the day pays a home heated so: the calculation takes the scale of
    // the sheet's own day, and a heating it pays nothing ends the right.
    bool incalzirePlatita(int regim, const QDate &zi) const
    {
        for (const ScalaIncalzire &sc : m_scaleIncalzire)
            if (sc.start <= zi && zi <= sc.stop && sc.regimuri.contains(regim))
                return true;
        return false;
    }

    void restaureazaAudit()
    {
        db::Transaction tr(m_db);
        tr.StartTransaction();
        db::Query q(m_db, tr);
        q.SetSQL(QStringLiteral("update configurare set uac = :U"));
        if (m_uacVechi.isNull())
            q.ParamByName(QStringLiteral("U")).Clear();
        else
            q.ParamByName(QStringLiteral("U")).SetAsString(m_uacVechi.toString());
        q.ExecSQL();
        tr.Commit();
    }

    void nomenclatoare()
    {
        // the town and its villages, their streets and postal codes
        const QString oras = QString::fromUtf8("Râuşor");
        QStringList localitati{oras};
        localitati += DenumiriSate();
        int codPostal = 545100;
        for (int l = 0; l < localitati.size(); ++l) {
            Insertie &loc = ins(QStringLiteral("LOCALITATI"));
            const int idLoc = chei(QStringLiteral("G_ID_LOCALITATE")).Urmatoarea();
            loc[QStringLiteral("ID_LOCALITATE")].SetAsInteger(idLoc);
            loc[QStringLiteral("DENUMIRE")].SetAsString(localitati[l]);
            loc.Executa();
            const QStringList &toate = DenumiriStrazi();
            const int cate = l == 0 ? int(toate.size()) : 4;
            for (int s = 0; s < cate; ++s) {
                Strada st;
                st.id = chei(QStringLiteral("G_ID_STRADA")).Urmatoarea();
                st.idLocalitate = idLoc;
                st.localitate = localitati[l];
                st.denumire = l == 0 ? toate[s] : toate[(l * 7 + s * 3) % toate.size()];
                Insertie &str = ins(QStringLiteral("STRAZI"));
                str[QStringLiteral("ID_STRADA")].SetAsInteger(st.id);
                str[QStringLiteral("ID_LOCALITATE")].SetAsInteger(idLoc);
                str[QStringLiteral("DENUMIRE")].SetAsString(st.denumire);
                str.Executa();
                for (int tronson = 0; tronson < 2; ++tronson) {
                    Insertie &cp = ins(QStringLiteral("CODURI_POSTALE"));
                    const int id = chei(QStringLiteral("G_ID_COD_POSTAL")).Urmatoarea();
                    const int cod = l == 0 ? codPostal++ : 545200 + l;
                    if (tronson == 0) {
                        st.idCodPostal = id;
                        st.codPostal = cod;
                    }
                    cp[QStringLiteral("ID_COD_POSTAL")].SetAsInteger(id);
                    cp[QStringLiteral("ID_STRADA")].SetAsInteger(st.id);
                    cp[QStringLiteral("DE_LA_NR")].SetAsInteger(tronson == 0 ? 1 : 51);
                    cp[QStringLiteral("LA_NR")].SetAsInteger(tronson == 0 ? 50 : 999);
                    cp[QStringLiteral("COD_POSTAL")].SetAsInteger(cod);
                    cp.Executa();
                }
                m_strazi.push_back(st);
                if (l == 0)
                    ++m_strazi_oras;
            }
        }

        unitate(oras);

        // the clerks, and the signatures the calculation-sheet trigger copies into new decisions
        const QStringList functionari{QString::fromUtf8("Pop Ioan|Primar"), QString::fromUtf8("Rusu Maria|Secretar general"),
                                      QString::fromUtf8("Matei Elena|Inspector asistenţă socială"),
                                      QString::fromUtf8("Toma Dan|Referent")};
        std::vector<int> idFunctionari;
        for (const QString &f : functionari) {
            Insertie &lf = ins(QStringLiteral("LISTA_FUNCTIONARI"));
            const int id = chei(QStringLiteral("G_ID_FUNCIONAR")).Urmatoarea();
            idFunctionari.push_back(id);
            lf[QStringLiteral("ID_FUNCIONAR")].SetAsInteger(id);
            lf[QStringLiteral("NUME_SI_PRENUME")].SetAsString(f.section(u'|', 0, 0));
            lf[QStringLiteral("FUNCTIA")].SetAsString(f.section(u'|', 1, 1));
            lf.Executa();
        }
        Insertie &sem = ins(QStringLiteral("SEMNATURI_PE_RAPOARTE"));
        sem[QStringLiteral("ID_RAPORT")].SetAsInteger(chei(QStringLiteral("G_ID_RAPORT")).Urmatoarea());
        sem[QStringLiteral("DENUMIRE_RAPORT")].SetAsString(QStringLiteral("Dispozitia primarului"));
        sem[QStringLiteral("TIP_SEMNATURI")].SetAsInteger(2);
        sem[QStringLiteral("ID_FUNCTIONAR_1")].SetAsInteger(idFunctionari[0]);
        sem[QStringLiteral("ID_FUNCTIONAR_2")].SetAsInteger(idFunctionari[1]);
        sem.Executa();
        m_numePrimar = functionari[0].section(u'|', 0, 0);
        m_numeSecretar = functionari[1].section(u'|', 0, 0);
        m_functieSecretar = functionari[1].section(u'|', 1, 1);

        const QStringList activitati = QString::fromUtf8(
            "Curăţenie spaţii verzi|Întreţinere drumuri comunale|Deszăpezire|Curăţare şanţuri|"
            "Întreţinere şcoli şi grădiniţe|Igienizare cimitir|Plantări arbori|Colectare deşeuri|"
            "Reparaţii mobilier urban|Întreţinere parcuri|Sprijin la evenimente publice|Arhivare documente")
                                           .split(u'|');
        for (const QString &a : activitati) {
            Insertie &ap = ins(QStringLiteral("ACTIVITATI_PRESTATE"));
            const int id = chei(QStringLiteral("G_ID_ACTIVITATE")).Urmatoarea();
            ap[QStringLiteral("ID_ACTIVITATE")].SetAsInteger(id);
            ap[QStringLiteral("DENUMIRE")].SetAsString(a);
            ap.Executa();
            m_activitati.push_back(id);
        }
    }

    // The town hall as the institution page records it, so that every paper names the town and its county
    // and the payments table carries the county's code: a commune named after its main locality, its
    // hall on the first street. What a clerk already configured stays.
    void unitate(const QString &oras)
    {
        const Strada &sediu = m_strazi.front();
        db::Query q(m_db, m_tr);
        q.SetSQL(QStringLiteral(
            "update configurare set "
            "denumire_unitate = coalesce(nullif(trim(denumire_unitate), ''), :NUME), "
            "localitate = coalesce(nullif(trim(localitate), ''), :NUME), "
            "strada = coalesce(nullif(trim(strada), ''), :STRADA), "
            "numar = coalesce(nullif(trim(numar), ''), '1'), "
            "cod_postal = coalesce(nullif(trim(cod_postal), ''), :COD), "
            "cod_fiscal = coalesce(nullif(trim(cod_fiscal), ''), :CIF), "
            "id_judet = iif(exists (select 1 from judete j where j.id_judet = configurare.id_judet), id_judet, :JUDET), "
            "tribunalul_arondat = coalesce(nullif(trim(tribunalul_arondat), ''), (select j.denumire from judete j "
            "where j.id_judet = iif(exists (select 1 from judete k where k.id_judet = configurare.id_judet), "
            "configurare.id_judet, :JUDET))), "
            "rang = iif(rang between 0 and 5, rang, 4)"));
        q.ParamByName(QStringLiteral("NUME")).SetAsString(oras);
        q.ParamByName(QStringLiteral("STRADA")).SetAsString(sediu.denumire);
        q.ParamByName(QStringLiteral("COD")).SetAsString(QString::number(sediu.codPostal));
        // a fiscal code whose control digit holds
        q.ParamByName(QStringLiteral("CIF")).SetAsString(QStringLiteral("4305857"));
        q.ParamByName(QStringLiteral("JUDET")).SetAsInteger(m_idJudet);
        q.ExecSQL();
    }

    QString cnpUnic(Sex sex, const QDate &nastere)
    {
        for (int serie = m_r.Intre(1, 999);; serie = serie % 999 + 1) {
            const QString c = CompuneCNP(sex, nastere, JudetCNP, serie);
            if (!m_cnp.contains(c)) {
                m_cnp.insert(c);
                return c;
            }
        }
    }

    Persoana persoanaNoua(int id, const QDate &de, const QDate &pana, const QString &nume = QString())
    {
        Persoana p;
        p.id = id;
        p.sex = m_r.Sansa(50) ? Sex::Barbat : Sex::Femeie;
        p.nastere = ziIntre(m_r, de, pana);
        p.nume = nume.isEmpty() ? m_r.Din(NumeDeFamilie()) : nume;
        p.prenume = m_r.Din(p.sex == Sex::Barbat ? PrenumeBarbati() : PrenumeFemei());
        p.strada = m_r.Sansa(85) ? m_r.Intre(0, m_strazi_oras - 1) : m_r.Intre(0, int(m_strazi.size()) - 1);
        return p;
    }

    static int varsta(const QDate &nastere)
    {
        int v = Referinta.year() - nastere.year();
        if (QDate(Referinta.year(), nastere.month(), std::min(nastere.day(), 28)) > Referinta)
            --v;
        return v;
    }

    void persoane()
    {
        const QStringList sectiuni = SectiuniPersoana();
        for (int i = 0; i < m_dim.persoane; ++i) {
            Persoana p = persoanaNoua(chei(QStringLiteral("G_ID_PERSOANA")).Urmatoarea(), QDate(1935, 1, 1), QDate(2004, 12, 31));
            const Strada &st = m_strazi[p.strada];
            Insertie &x = ins(QStringLiteral("PERSOANE"));
            x[QStringLiteral("ID_PERSOANA")].SetAsInteger(p.id);
            x[QStringLiteral("NUME")].SetAsString(p.nume);
            x[QStringLiteral("PRENUME")].SetAsString(p.prenume);
            x[QStringLiteral("CNP")].SetAsString(cnpUnic(p.sex, p.nastere));
            x[QStringLiteral("ID_LOCALITATE")].SetAsInteger(st.idLocalitate);
            x[QStringLiteral("ID_STRADA")].SetAsInteger(st.id);
            x[QStringLiteral("ID_COD_POSTAL")].SetAsInteger(st.idCodPostal);
            x[QStringLiteral("NR")].SetAsString(QString::number(m_r.Intre(1, 48)));
            const bool bloc = m_r.Sansa(45);
            p.regim = RegimTermic(bloc, p.id);
            if (bloc) {
                x[QStringLiteral("BL")].SetAsString(QStringLiteral("%1%2").arg(QChar(u'A' + m_r.Intre(0, 7))).arg(m_r.Intre(1, 12)));
                x[QStringLiteral("SC")].SetAsString(QString::number(m_r.Intre(1, 4)));
                x[QStringLiteral("ET")].SetAsString(QString::number(m_r.Intre(0, 10)));
                x[QStringLiteral("AP")].SetAsString(QString::number(m_r.Intre(1, 60)));
            }
            x[QStringLiteral("TIP_BULETIN")].SetAsString(QStringLiteral("CI"));
            x[QStringLiteral("SERIE_BULETIN")].SetAsString(m_r.Sansa(70) ? QStringLiteral("MS") : QStringLiteral("MZ"));
            x[QStringLiteral("NR_BULETIN")].SetAsString(QStringLiteral("%1").arg(m_r.Intre(100000, 999999)));
            x[QStringLiteral("BULETIN_ELIBERAT_DE")].SetAsString(QString::fromUtf8("SPCLEP ") + st.localitate);
            x[QStringLiteral("BULETIN_ELIBERAT_LA_DATA")].SetAsDate(td(ziIntre(m_r, QDate(2015, 1, 1), QDate(2024, 12, 31))));
            x[QStringLiteral("TELEFON")].SetAsString(QStringLiteral("07%1").arg(m_r.Intre(20000000, 89999999)));
            const int stareCivila = m_r.Intre(1, 5);
            x[QStringLiteral("STARE_CIVILA")].SetAsInteger(stareCivila);
            x[QStringLiteral("A_STARE_CIVILA")].SetAsInteger(stareCivila);
            x[QStringLiteral("GRAD_DIZABILITATE")].SetAsString(m_r.Sansa(6) ? QStringLiteral("D") : QStringLiteral("N"));
            x[QStringLiteral("A_CETATENIE_ROMANA")].SetAsString(QStringLiteral("D"));
            x[QStringLiteral("A_CETATENIE_UE")].SetAsString(QStringLiteral("N"));
            const int modPlata = m_r.Sansa(60) ? 1 : 2;
            x[QStringLiteral("MOD_PLATA")].SetAsInteger(modPlata);
            if (modPlata == 2) {
                // paid by bank transfer into an account of the holder's own; drawn apart from the rest,
                // so that every other figure stays as it was
                Aleator r(m_o.seed * 7919u + uint64_t(p.id) * 104729u);
                const Banca &b = r.Din(Banci());
                QString cont;
                for (int c = 0; c < 16; ++c)
                    cont += r.Sansa(90) ? QChar(u'0' + r.Intre(0, 9)) : QChar(u'A' + r.Intre(0, 25));
                x[QStringLiteral("TITULAR_CONT")].SetAsString(p.nume + u' ' + p.prenume);
                x[QStringLiteral("NUMAR_CONT")].SetAsString(CompuneIBAN(QLatin1String(b.cod), cont));
                x[QStringLiteral("BANCA")].SetAsString(QLatin1String(b.denumire));
            }
            x.Executa();

            for (const QString &s : sectiuni) {
                Insertie &sx = ins(QStringLiteral("PERSOANE_") + s);
                sx[QStringLiteral("ID_PERSOANA_") + s].SetAsInteger(p.id);
                sx[QStringLiteral("ID_PERSOANA")].SetAsInteger(p.id);
                if (s == QLatin1String("D")) {
                    // a couple is recorded with its partner: the family code and the partner's names agree
                    // (by the key, as below); the dependants make it "3" or "4" once they are known
                    const bool partener = varsta(p.nastere) >= 20 && p.id % 5 < 2;
                    sx[QStringLiteral("D_TITULARUL_ESTE_SINGUR")].SetAsString(partener ? QStringLiteral("2") : QStringLiteral("1"));
                    if (partener) {
                        const QStringList &prenume = p.sex == Sex::Barbat ? PrenumeFemei() : PrenumeBarbati();
                        sx[QStringLiteral("D1_NUME")].SetAsString(p.nume);
                        sx[QStringLiteral("D1_PRENUME")].SetAsString(prenume[p.id % prenume.size()]);
                    }
                }
                if (s == QLatin1String("F")) {
                    // by the key, not the random stream, so that every other figure stays as it was
                    sx[QStringLiteral("F_TIP_LOCUINTA")].SetAsInteger(p.id % 7 == 0 ? 2 : 1);
                    sx[QStringLiteral("F_REG_TERMIC")].SetAsInteger(p.regim);
                }
                sx.Executa();
            }
            // the household's head
            Insertie &c = ins(QStringLiteral("COMPONENTA_PERSOANE"));
            c[QStringLiteral("ID_COMPONENTA_PERSOANE")].SetAsInteger(chei(QStringLiteral("G_ID_COMPONENTA_PERSOANE")).Urmatoarea());
            c[QStringLiteral("ID_PERSOANA")].SetAsInteger(p.id);
            c[QStringLiteral("TIP_PERSOANA")].SetAsString(QStringLiteral("TITULAR"));
            c[QStringLiteral("DREPT_DE_MUNCA")].SetAsString(varsta(p.nastere) < 65 ? QStringLiteral("D") : QStringLiteral("N"));
            c[QStringLiteral("MUNCESTE")].SetAsString(m_r.Sansa(35) ? QStringLiteral("D") : QStringLiteral("N"));
            c.Executa();
            m_persoane.push_back(p);
        }
    }

    void familii()
    {
        std::vector<int> parinti;
        for (int i = 0; i < int(m_persoane.size()); ++i)
            if (m_persoane[i].nastere.year() >= 1965 && m_persoane[i].nastere.year() <= 2000)
                parinti.push_back(i);
        if (parinti.empty())
            parinti.push_back(0);
        // one able-to-work child and one able-to-work dependant per household at most, as the
        // annexes of able-to-work persons require
        std::unordered_set<int> copilApt, intretinutApt;
        for (int i = 0; i < m_dim.copii; ++i) {
            const Persoana &par = m_persoane[m_r.Din(parinti)];
            const QDate de = std::max(par.nastere.addYears(18), QDate(2006, 1, 1));
            Persoana c = persoanaNoua(chei(QStringLiteral("G_ID_COPIL")).Urmatoarea(), de, std::max(de, QDate(2024, 10, 31)), par.nume);
            const int v = varsta(c.nastere);
            const bool gradinita = v >= 3 && v <= 6;
            Insertie &x = ins(QStringLiteral("COPIII_SOLICITANTULUI"));
            x[QStringLiteral("ID_COPIL")].SetAsInteger(c.id);
            x[QStringLiteral("ID_PERSOANA")].SetAsInteger(par.id);
            x[QStringLiteral("NUME")].SetAsString(c.nume);
            x[QStringLiteral("PRENUME")].SetAsString(c.prenume);
            x[QStringLiteral("VARSTA")].SetAsInteger(v);
            x[QStringLiteral("CNP")].SetAsString(cnpUnic(c.sex, c.nastere));
            x[QStringLiteral("DATA_NASTERII")].SetAsDate(td(c.nastere));
            x[QStringLiteral("TIP_ACT_IDENTITATE")].SetAsInteger(v >= 14 ? 2 : 1);
            x[QStringLiteral("SERIE_ACT_IDENTITATE")].SetAsString(v >= 14 ? QStringLiteral("MS") : QStringLiteral("N"));
            x[QStringLiteral("NR_ACT_IDENTITATE")].SetAsString(QString::number(m_r.Intre(100000, 999999)));
            x[QStringLiteral("TIP_SCOALA")].SetAsInteger(gradinita ? 1 : (v >= 7 ? 2 : 0));
            x[QStringLiteral("SCOALA")].SetAsString(gradinita ? QString::fromUtf8("Grădiniţa nr. %1").arg(m_r.Intre(1, 6))
                                                    : v >= 7 ? QString::fromUtf8("Şcoala Gimnazială nr. %1").arg(m_r.Intre(1, 8))
                                                             : QString());
            x[QStringLiteral("CLASA")].SetAsString(v >= 7 ? QString::number(std::min(12, v - 6)) : QString());
            x[QStringLiteral("MERGE_LA_GRADINITA")].SetAsString(gradinita ? QStringLiteral("D") : QStringLiteral("N"));
            x[QStringLiteral("GRAD_DIZABILITATE")].SetAsString(m_r.Sansa(3) ? QStringLiteral("D") : QStringLiteral("N"));
            x[QStringLiteral("GRAD_RUDENIE")].SetAsInteger(1);
            x[QStringLiteral("FRECVENTEAZA_SCOALA")].SetAsInteger(v >= 3 ? 1 : 0);
            x.Executa();
            if (gradinita) {
                m_gradinita.push_back(c.id);
                m_copiiLaGradinita[par.id].push_back({c.id, c.nastere});
            }

            Insertie &k = ins(QStringLiteral("COMPONENTA_PERSOANE"));
            k[QStringLiteral("ID_COMPONENTA_PERSOANE")].SetAsInteger(chei(QStringLiteral("G_ID_COMPONENTA_PERSOANE")).Urmatoarea());
            k[QStringLiteral("ID_PERSOANA")].SetAsInteger(par.id);
            k[QStringLiteral("ID_COPIL")].SetAsInteger(c.id);
            k[QStringLiteral("TIP_PERSOANA")].SetAsString(QStringLiteral("COPIL"));
            k[QStringLiteral("DREPT_DE_MUNCA")].SetAsString(v >= 16 && copilApt.insert(par.id).second ? QStringLiteral("D")
                                                                                                  : QStringLiteral("N"));
            k[QStringLiteral("MUNCESTE")].SetAsString(QStringLiteral("N"));
            k.Executa();
        }

        for (int i = 0; i < m_dim.intretinere; ++i) {
            const Persoana &tit = m_persoane[m_r.Intre(0, int(m_persoane.size()) - 1)];
            const bool varstnic = m_r.Sansa(60);
            Persoana d = persoanaNoua(chei(QStringLiteral("G_ID_PERSOANA_IN_INTRETINERE")).Urmatoarea(),
                                      varstnic ? QDate(1930, 1, 1) : QDate(2000, 1, 1),
                                      varstnic ? QDate(1958, 12, 31) : QDate(2006, 12, 31),
                                      varstnic ? QString() : tit.nume);
            const Strada &st = m_strazi[tit.strada];
            Insertie &x = ins(QStringLiteral("PERSOANE_IN_INTRETINERE"));
            x[QStringLiteral("ID_PERSOANA_IN_INTRETINERE")].SetAsInteger(d.id);
            x[QStringLiteral("ID_PERSOANA")].SetAsInteger(tit.id);
            x[QStringLiteral("NUME")].SetAsString(d.nume);
            x[QStringLiteral("PRENUME")].SetAsString(d.prenume);
            x[QStringLiteral("CNP")].SetAsString(cnpUnic(d.sex, d.nastere));
            x[QStringLiteral("TIP_BULETIN")].SetAsString(QStringLiteral("CI"));
            x[QStringLiteral("SERIE_BULETIN")].SetAsString(QStringLiteral("MS"));
            x[QStringLiteral("NR_BULETIN")].SetAsString(QString::number(m_r.Intre(100000, 999999)));
            x[QStringLiteral("BULETIN_ELIBERAT_DE")].SetAsString(QString::fromUtf8("SPCLEP ") + st.localitate);
            x[QStringLiteral("BULETIN_ELIBERAT_LA_DATA")].SetAsDate(td(ziIntre(m_r, QDate(2015, 1, 1), QDate(2024, 12, 31))));
            x[QStringLiteral("LOCALITATE")].SetAsString(st.localitate);
            x[QStringLiteral("STRADA")].SetAsString(st.denumire);
            x[QStringLiteral("NR")].SetAsString(QString::number(m_r.Intre(1, 48)));
            x[QStringLiteral("ID_JUDET")].SetAsInteger(m_idJudet);
            x[QStringLiteral("SITUATIA_SCOLARA")].SetAsInteger(varstnic ? 0 : 1);
            x[QStringLiteral("SITUATIA_PROFESIONALA")].SetAsInteger(varstnic ? 3 : 1);
            x[QStringLiteral("GRAD_DIZABILITATE")].SetAsString(m_r.Sansa(10) ? QStringLiteral("D") : QStringLiteral("N"));
            x.Executa();

            Insertie &k = ins(QStringLiteral("COMPONENTA_PERSOANE"));
            k[QStringLiteral("ID_COMPONENTA_PERSOANE")].SetAsInteger(chei(QStringLiteral("G_ID_COMPONENTA_PERSOANE")).Urmatoarea());
            k[QStringLiteral("ID_PERSOANA")].SetAsInteger(tit.id);
            k[QStringLiteral("ID_PERSOANA_IN_INTRETINERE")].SetAsInteger(d.id);
            k[QStringLiteral("TIP_PERSOANA")].SetAsString(QStringLiteral("ALTUL"));
            k[QStringLiteral("DREPT_DE_MUNCA")].SetAsString(!varstnic && intretinutApt.insert(tit.id).second ? QStringLiteral("D")
                                                                                                         : QStringLiteral("N"));
            k[QStringLiteral("MUNCESTE")].SetAsString(QStringLiteral("N"));
            k.Executa();
        }
    }

    struct TipDosar
    {
        int cod, pondere, min, max;
    };

    void dosare()
    {
        // the family code counts the dependants the households now have
        exec(QStringLiteral("update persoane_d set d_titularul_este_singur = iif(d_titularul_este_singur = '2', '4', '3') "
                            "where exists (select 1 from persoane_in_intretinere i where i.id_persoana = persoane_d.id_persoana)"));
        // kinds with their share of case files and the range of their monthly amount in lei
        static const std::vector<TipDosar> tipuri{{1, 20, 150, 900}, {2, 8, 500, 3000}, {3, 4, 1000, 3000},
                                                  {4, 20, 80, 450},   {5, 3, 50, 200},    {6, 25, 20, 300},
                                                  {7, 8, 50, 50},     {100, 8, 10, 80},   {200, 4, 10, 80}};
        const int nd = m_dim.dosare;
        std::vector<const TipDosar *> tip(nd);
        std::vector<int> nCereri(nd, 1), nFise(nd, 0);
        std::vector<int> eligibile;
        for (int i = 0; i < nd; ++i) {
            int z = m_r.Intre(1, 100);
            for (const TipDosar &t : tipuri)
                if ((z -= t.pondere) <= 0 || &t == &tipuri.back()) {
                    tip[i] = &t;
                    break;
                }
            if (tip[i]->cod != 200)   // no calculation sheet is made for the electricity supplement
                eligibile.push_back(i);
        }
        for (int i = nd; i < m_dim.cereri; ++i)
            ++nCereri[m_r.Intre(0, nd - 1)];
        if (eligibile.empty())
            eligibile.push_back(0);
        for (int i = 0; i < m_dim.fise; ++i)
            ++nFise[i < int(eligibile.size()) ? eligibile[i] : m_r.Din(eligibile)];
        // a one-off aid granted is ended by the sheet of the month it is paid in: its case file has two
        // sheets at least, taken from the case files that have more than two
        for (int i = 0, alt = 0; i < nd; ++i) {
            if (!AjutorUnic(tip[i]->cod) || nFise[i] != 1)
                continue;
            while (alt < nd && nFise[alt] <= 2)
                ++alt;
            if (alt == nd)
                break;
            --nFise[alt];
            ++nFise[i];
        }

        std::map<int, int> nrDosar;   // per kind
        std::map<int, int> nrDispozitie;   // per year
        db::Query decizie(m_db, m_tr);
        decizie.SetSQL(QStringLiteral(
            "update dispozitia_primarului set stare = :STARE, nr_inregistrare = :NR, nr_inregistrare_int = :NR_INT, "
            "data_intocmirii = :DATA, data_start_aplicare = :DATA, data_start_acordare = :START, "
            "nr_cerere = :NR_CERERE, data_cerere = :DATA_CERERE, id_fisa_calcul = :FISA, cuantum_ajutor = :SUMA "
            "where id_dosar = :DOSAR"));
        db::Query rezervare(m_db, m_tr);
        rezervare.SetSQL(QStringLiteral("select gen_id(g_id_dispozitie, cast(:N as integer)) from rdb$database"));
        const QDate inceput(AnInceput, 1, 1), sfarsit(AnSfarsit, 12, 31);
        std::map<std::pair<int, int>, std::vector<Interval>> platite;   // by right and holder

        for (int i = 0; i < nd; ++i) {
            const TipDosar &t = *tip[i];
            const int alesul = m_r.Intre(0, int(m_persoane.size()) - 1);
            // a one-off aid is asked for early enough that its grant and its end both fall in the
            // closed months: none is left in payment for the months after them
            const bool unic = AjutorUnic(t.cod);
            const QDate dataDosar = ziIntre(m_r, inceput, sfarsit.addDays(unic ? -90 : -30));
            const int idDosar = chei(QStringLiteral("G_ID_DOSAR")).Urmatoarea();

            // the applications, the sheets made on them, and the decisions issued on the sheets
            std::vector<QDate> dateCereri{dataDosar};
            for (int c = 1; c < nCereri[i]; ++c)
                dateCereri.push_back(ziIntre(m_r, dataDosar, std::min(sfarsit.addDays(unic ? -80 : -20), dataDosar.addYears(4))));
            std::sort(dateCereri.begin(), dateCereri.end());
            const int nf = nFise[i];
            std::vector<QDate> dateFise;
            std::vector<int> cerereFisa;
            for (int f = 0; f < nf; ++f) {
                const int c = int(int64_t(f) * nCereri[i] / std::max(1, nf));
                cerereFisa.push_back(c);
                dateFise.push_back(std::min(sfarsit, dateCereri[c].addDays(m_r.Intre(1, 20) + f)));
            }
            std::sort(dateFise.begin(), dateFise.end());
            // the holder: one heating aid in payment per family, as the heating annexes require, and a
            // kindergarten supplement only for a parent with a child at kindergarten; the next person
            // who qualifies takes it
            size_t k = size_t(alesul);
            if (t.cod == 7 && !m_copiiLaGradinita.empty())
                for (size_t n = 0; !m_copiiLaGradinita.count(m_persoane[k].id) && n < m_persoane.size(); ++n)
                    k = (k + 1) % m_persoane.size();

            // the amounts and hours of the sheets
            std::vector<Currency> sume;
            std::vector<int> ore;
            for (int f = 0; f < nf; ++f) {
                sume.push_back(lei(m_r, t.min, t.max));
                ore.push_back(t.cod == 1 ? m_r.Intre(20, 72) : 0);
            }
            const Persoana *titular = &m_persoane[k];
            for (int f = 0; f < nf; ++f)
                sume[f] = sumaFisa(t.cod, *titular, dateFise[f], sume[f]);

            // the decisions as the monthly runs took them: one a month at most, each on the newest sheet
            // of its day, none after a cessation or a refusal, none after the last closed month
            std::vector<Decizie> decizii;
            QChar stadiu = u'A';
            Currency inPlata;
            int oreInPlata = 0;
            const bool inAsteptare = nf == 1 && m_r.Sansa(5);
            for (int f = 0; !inAsteptare && f < nf && stadiu != u'I' && stadiu != u'N';) {
                QDate data = dateFise[f].addDays(m_r.Intre(1, 10));
                if (!decizii.empty())
                    data = std::max(data, QDate(decizii.back().data.year(), decizii.back().data.month(), 1).addMonths(1));
                // a one-off aid is paid once: in the month it is paid, a sheet made on its application finds
                // nothing more to pay, and the right ends the month after
                const bool incheiere = unic && stadiu == u'P';
                if (incheiere) {
                    const QDate platita = QDate(decizii.back().data.year(), decizii.back().data.month(), 1).addMonths(1);
                    if (dateFise[f] >= platita.addDays(10)) {
                        dateFise[f] = platita.addDays(m_r.Intre(0, 9));
                        cerereFisa[f] = cerereFisa[decizii.back().fisa];
                    }
                    data = std::max(dateFise[f], platita).addDays(m_r.Intre(0, 5));
                }
                if (data > sfarsit)
                    break;
                int g = f;
                while (g + 1 < nf && dateFise[g + 1] <= data)
                    ++g;
                f = g + 1;
                QString s;
                const int z = m_r.Intre(1, 100);
                if (stadiu == u'A')
                    s = z <= 85 ? QStringLiteral("ACORDARE") : z <= 95 ? QStringLiteral("NEACORDARE") : QStringLiteral("RESPINGERE");
                else if (incheiere)
                    s = QStringLiteral("INCETARE");
                else if (stadiu == u'P')
                    s = z <= 65 ? QStringLiteral("MODIFICARE") : z <= 80 ? QStringLiteral("SUSPENDARE") : QStringLiteral("INCETARE");
                else   // no "REPUNERE IN PLATA SI MODIFICARE": the decision history keeps STARE in 10 characters
                    s = z <= 80 ? QStringLiteral("REPUNERE") : QStringLiteral("INCETARE");
                // what the run compares: a right that ends or is rejected was calculated at nothing, a
                // reinstatement keeps the amount in payment, and an unchanged right gets no decision
                if (s == QLatin1String("INCETARE") || s == QLatin1String("RESPINGERE"))
                    sume[g] = Currency();
                else if (s == QLatin1String("REPUNERE")) {
                    sume[g] = inPlata;
                    ore[g] = oreInPlata;
                } else if (s == QLatin1String("MODIFICARE") && sume[g] == inPlata && ore[g] == oreInPlata)
                    continue;
                decizii.push_back({g, s, data});
                inPlata = sume[g];
                oreInPlata = ore[g];
                stadiu = s == QLatin1String("SUSPENDARE") ? u'S'
                         : s == QLatin1String("INCETARE") ? u'I'
                         : (s == QLatin1String("NEACORDARE") || s == QLatin1String("RESPINGERE")) ? u'N'
                                                                                                   : u'P';
            }
            // a one-off aid with no later sheet to end it on (only a town too small to give it one) is refused
            // rather than paid every month
            if (unic && stadiu == u'P') {
                decizii.front().stare = QStringLiteral("NEACORDARE");
                stadiu = u'N';
            }
            // the heating aid comes from the scale of its sheet's own day: a home whose heating that scale pays
            // nothing was refused at once (were it kept in payment, the first month's run would end it)
            if (t.cod == 6 && !decizii.empty()) {
                const int regim = m_persoane[k].regim;
                const bool deschis = stadiu != u'I' && stadiu != u'N';
                const bool platita = std::all_of(decizii.begin(), decizii.end(), [&](const Decizie &z) {
                    return incalzirePlatita(regim, dateFise[size_t(z.fisa)]);
                });
                if (!platita || (deschis && !incalzirePlatita(regim, dateFise.back()))) {
                    decizii.resize(1);
                    decizii.front().stare = QStringLiteral("NEACORDARE");
                    stadiu = u'N';
                    inPlata = sume[size_t(decizii.front().fisa)];
                    oreInPlata = ore[size_t(decizii.front().fisa)];
                }
            }
            // A family is paid one right of a kind in any month, as a town pays it: a second case file of the
            // kind, even a suspended one that a later month reinstates or a new one that a later month grants,
            // would pay the household twice; so the case file goes to the next person who has none of the kind
            // over the months it pays or may pay. The kindergarten supplement is the children's, one per child.
            // A heating right moved to another home goes to one whose heating the scales of its sheets pay, an
            // energy supplement to a home heated alike, whose application ticks what its sheets pay for.
            const auto efect = [](const QDate &d) { return QDate(d.year(), d.month(), 1).addMonths(1); };
            const Interval platit{stadiu == u'A' || decizii.empty() ? QDate(dataDosar.year(), dataDosar.month(), 1)
                                                                    : efect(decizii.front().data),
                                  stadiu == u'I' ? efect(decizii.back().data) : QDate(9999, 12, 31)};
            if (t.cod == 7 && stadiu != u'N')
                copilPentruSupliment(k, platit, dateFise, decizii, sume, ore, inPlata, oreInPlata, stadiu);
            if (t.cod != 7 && stadiu != u'N') {
                const int fel = t.cod == 5 ? 4 : t.cod;   // the two family allowances are one right to the payer
                const bool deschis = stadiu != u'I';
                const QDate ultimaFisa = nf > 0 ? dateFise.back() : dataDosar;
                const int regim = m_persoane[k].regim;
                const auto potrivit = [&](const Persoana &p) {
                    const auto it = platite.find({fel, p.id});
                    if (it != platite.end() && std::any_of(it->second.begin(), it->second.end(),
                                                           [&](const Interval &i) { return i.Suprapus(platit); }))
                        return false;
                    if (t.cod == 100)
                        return p.regim == regim;
                    if (t.cod != 6)
                        return true;
                    return (!deschis || incalzirePlatita(p.regim, ultimaFisa)) &&
                           std::all_of(decizii.begin(), decizii.end(), [&](const Decizie &z) {
                               return incalzirePlatita(p.regim, dateFise[size_t(z.fisa)]);
                           });
                };
                for (size_t n = 0; !potrivit(m_persoane[k]) && n < m_persoane.size(); ++n)
                    k = (k + 1) % m_persoane.size();
                platite[{fel, m_persoane[k].id}].push_back(platit);
            }
            const Persoana &tit = m_persoane[k];

            Insertie &d = ins(QStringLiteral("DOSARE"));
            d[QStringLiteral("ID_DOSAR")].SetAsInteger(idDosar);
            d[QStringLiteral("ID_PERSOANA")].SetAsInteger(tit.id);
            d[QStringLiteral("NR_DOSAR")].SetAsInteger(++nrDosar[t.cod]);
            d[QStringLiteral("DATA_DOSAR")].SetAsDate(td(dataDosar));
            d[QStringLiteral("TIP_DOSAR")].SetAsInteger(t.cod);
            // the stage, amount and hours the last decision's save left
            d[QStringLiteral("STADIU")].SetAsString(QString(stadiu));
            d[QStringLiteral("SUMA_IN_PLATA")].SetAsCurrency(inPlata);
            d[QStringLiteral("ORE_MUNCITE")].SetAsCurrency(Currency::FromLei(oreInPlata));
            d.Executa();

            std::vector<int> idCereri;
            std::vector<QString> nrCereri;
            const QStringList suplimente = t.cod == 100 ? SuplimenteEnergie(tit.regim) : QStringList();
            for (int c = 0; c < nCereri[i]; ++c) {
                const int id = chei(QStringLiteral("G_ID_CERERE")).Urmatoarea();
                idCereri.push_back(id);
                nrCereri.push_back(QStringLiteral("%1/%2").arg(m_r.Intre(1, 9999)).arg(dateCereri[c].year()));
                Insertie &x = ins(QStringLiteral("CERERI_DOSAR"));
                x[QStringLiteral("ID_CERERE")].SetAsInteger(id);
                x[QStringLiteral("ID_DOSAR")].SetAsInteger(idDosar);
                x[QStringLiteral("NR_CERERE")].SetAsString(nrCereri.back());
                x[QStringLiteral("DATA_CERERE")].SetAsDate(td(dateCereri[c]));
                x[QStringLiteral("PERSOANA_DECLARA")].SetAsString(tit.nume + u' ' + tit.prenume);
                x[QStringLiteral("VERSIUNE")].SetAsInteger(2);
                for (const char *coloana : ColoaneSuplimenteEnergie)
                    x[QLatin1String(coloana)].SetAsString(suplimente.contains(QLatin1String(coloana)) ? QStringLiteral("D")
                                                                                                      : QStringLiteral("N"));
                x.Executa();
                Insertie &l = ins(QStringLiteral("CERERI_DOSAR_LINK"));
                l[QStringLiteral("ID_CERERI_DOSAR_LINL")].SetAsInteger(chei(QStringLiteral("G_ID_CERERI_DOSAR_LINL")).Urmatoarea());
                l[QStringLiteral("ID_CERERE")].SetAsInteger(id);
                l[QStringLiteral("ID_DOSAR")].SetAsInteger(idDosar);
                l.Executa();
            }

            std::vector<int> idFise;
            std::vector<bool> fisaPlatita(nf, false);
            for (const Decizie &z : decizii)
                fisaPlatita[z.fisa] = z.stare != QLatin1String("NEACORDARE") && z.stare != QLatin1String("RESPINGERE")
                                      && z.stare != QLatin1String("INCETARE");
            for (int f = 0; f < nf; ++f) {
                const int id = chei(QStringLiteral("G_ID_FISA_CALCUL")).Urmatoarea();
                idFise.push_back(id);
                const int membri = m_r.Intre(1, 6);
                const Currency venit = lei(m_r, 0, 600 * membri);
                Insertie &x = ins(QStringLiteral("LISTA_FISE_CALCUL_DOSAR"));
                x[QStringLiteral("ID_FISA_CALCUL")].SetAsInteger(id);
                x[QStringLiteral("ID_DOSAR")].SetAsInteger(idDosar);
                x[QStringLiteral("ID_CERERE")].SetAsInteger(idCereri[cerereFisa[f]]);
                x[QStringLiteral("DATA_INTOCMIRII")].SetAsDate(td(dateFise[f]));
                x[QStringLiteral("NR_1")].SetAsInteger(membri);   // the family the amount is computed for
                x[QStringLiteral("NR_ORDINE")].SetAsInteger(f + 1);
                x[QStringLiteral("CUANTUM_AJUTOR")].SetAsCurrency(sume[f]);
                x[QStringLiteral("SALARIUL_MINIM_PE_TARA")].SetAsCurrency(Currency::FromLei(1050 + 150 * (dateFise[f].year() - AnInceput)));
                x[QStringLiteral("NR_ORE_MUNCA_CALCULAT")].SetAsCurrency(Currency::FromLei(ore[f]));
                x[QStringLiteral("LEGEA_APLICATA")].SetAsString(t.cod == 1 ? QStringLiteral("Legea 416/2001") : QStringLiteral("Legea 277/2010"));
                x[QStringLiteral("SE_ACORDA")].SetAsString(QStringLiteral("D"));
                x[QStringLiteral("ESTE_ALOCATIE")].SetAsString(t.cod == 4 || t.cod == 5 ? QStringLiteral("D") : QStringLiteral("N"));
                // the allowance is the reference social indicator in force on the sheet's day times a coefficient
                if (t.cod == 4 || t.cod == 5 || t.cod == 7)
                    x[QStringLiteral("ISR")].SetAsCurrency(InVigoare(m_isr, dateFise[f]));
                x[QStringLiteral("VENIT_TOTAL_FAMILIE")].SetAsCurrency(venit);
                x[QStringLiteral("NR_MEMBRII")].SetAsCurrency(Currency::FromLei(membri));
                x[QStringLiteral("VENIT_NET_PER_MEMBRU")].SetAsCurrency(Currency::FromRaw(venit.Raw() / membri));
                x[QStringLiteral("NR_COPII")].SetAsCurrency(Currency::FromLei(std::max(0, membri - 2)));
                x.Executa();
                if (t.cod == 1 && fisaPlatita[f])
                    m_fiseVmg.push_back({tit.id, id, ore[f], dateFise[f]});
            }

            // the trigger left one waiting decision on the newest sheet; it becomes the first decision
            // issued, and the later ones get rows of their own as the save writes them, with keys
            // taken now, so that a case file's decisions follow each other by key as by date
            int primaCheie = 0;
            if (decizii.size() > 1) {
                rezervare.ParamByName(QStringLiteral("N")).SetAsInteger(int(decizii.size()) - 1);
                rezervare.Open();
                primaCheie = rezervare.Fields(0).AsInteger() - int(decizii.size()) + 2;
                rezervare.Close();
            }
            for (size_t n = 0; n < decizii.size(); ++n) {
                const Decizie &z = decizii[n];
                const QDate start = QDate(z.data.year(), z.data.month(), 1).addMonths(1);
                const int nr = ++nrDispozitie[z.data.year()];
                // the case file's newest application on the decision's day
                int c = 0;
                while (c + 1 < nCereri[i] && dateCereri[c + 1] <= z.data)
                    ++c;
                if (n == 0) {
                    decizie.ParamByName(QStringLiteral("STARE")).SetAsString(z.stare);
                    decizie.ParamByName(QStringLiteral("NR")).SetAsString(QString::number(nr));
                    decizie.ParamByName(QStringLiteral("NR_INT")).SetAsInteger(nr);
                    decizie.ParamByName(QStringLiteral("DATA")).SetAsDate(td(z.data));
                    decizie.ParamByName(QStringLiteral("START")).SetAsDate(td(start));
                    decizie.ParamByName(QStringLiteral("NR_CERERE")).SetAsString(nrCereri[c]);
                    decizie.ParamByName(QStringLiteral("DATA_CERERE")).SetAsDate(td(dateCereri[c]));
                    decizie.ParamByName(QStringLiteral("FISA")).SetAsInteger(idFise[z.fisa]);
                    decizie.ParamByName(QStringLiteral("SUMA")).SetAsCurrency(sume[z.fisa]);
                    decizie.ParamByName(QStringLiteral("DOSAR")).SetAsInteger(idDosar);
                    decizie.ExecSQL();
                    ++m_numar[QStringLiteral("DISPOZITIA_PRIMARULUI")];
                    continue;
                }
                Insertie &x = ins(QStringLiteral("DISPOZITIA_PRIMARULUI"));
                x[QStringLiteral("ID_DISPOZITIE")].SetAsInteger(primaCheie + int(n) - 1);
                x[QStringLiteral("ID_FISA_CALCUL")].SetAsInteger(idFise[z.fisa]);
                x[QStringLiteral("STARE")].SetAsString(z.stare);
                x[QStringLiteral("NR_INREGISTRARE")].SetAsString(QString::number(nr));
                x[QStringLiteral("NR_INREGISTRARE_INT")].SetAsInteger(nr);
                x[QStringLiteral("DATA_INTOCMIRII")].SetAsDate(td(z.data));
                x[QStringLiteral("DATA_START_APLICARE")].SetAsDate(td(z.data));
                x[QStringLiteral("DATA_START_ACORDARE")].SetAsDate(td(start));
                x[QStringLiteral("TIP_DOSAR")].SetAsInteger(t.cod);
                x[QStringLiteral("ID_DOSAR")].SetAsInteger(idDosar);
                x[QStringLiteral("NUME_PRIMAR")].SetAsString(m_numePrimar);
                x[QStringLiteral("NR_CERERE")].SetAsString(nrCereri[c]);
                x[QStringLiteral("DATA_CERERE")].SetAsDate(td(dateCereri[c]));
                x[QStringLiteral("CUANTUM_AJUTOR")].SetAsCurrency(sume[z.fisa]);
                x[QStringLiteral("SEMNATURA2_NUME")].SetAsString(m_numeSecretar);
                x[QStringLiteral("SEMNATURA2_FUNCTIE")].SetAsString(m_functieSecretar);
                x.Executa();
            }
            if (decizii.empty() && nf > 0)
                ++m_numar[QStringLiteral("DISPOZITIA_PRIMARULUI")];
        }
    }

    int copiiLaGradinita(int idParinte) const
    {
        const auto it = m_copiiLaGradinita.find(idParinte);
        return it == m_copiiLaGradinita.end() ? 0 : int(it->second.size());
    }

    // A child of the parent's at kindergarten, born before the months and paid for by no other case
    // file over them; 0 when there is none.
    int copilLiber(int idParinte, const Interval &luni) const
    {
        const auto it = m_copiiLaGradinita.find(idParinte);
        if (it == m_copiiLaGradinita.end())
            return 0;
        for (const CopilLaGradinita &c : it->second) {
            if (c.nastere >= luni.start)
                continue;
            const auto ocupat = m_suplimentePeCopil.find(c.id);
            if (ocupat == m_suplimentePeCopil.end() ||
                std::none_of(ocupat->second.begin(), ocupat->second.end(), [&](const Interval &i) { return i.Suprapus(luni); }))
                return c.id;
        }
        return 0;
    }

    // A kindergarten supplement is its child's: each case file is for a child of its holder's born before
    // the months it pays or may pay, whom no other case file pays for over them, so that a holder is never
    // paid more case files than he has children. The file goes to the next parent with such a child; with
    // none in the town it was refused at once, a new one on its newest sheet (granted by the next run, it
    // would pay a child twice). Its amounts follow its holder's children at kindergarten: the decisions
    // compare amounts that all scale alike, so the history is the one drawn.
    void copilPentruSupliment(size_t &k, const Interval &luni, const std::vector<QDate> &dateFise,
                              std::vector<Decizie> &decizii, std::vector<Currency> &sume, const std::vector<int> &ore,
                              Currency &inPlata, int &oreInPlata, QChar &stadiu)
    {
        const int copiiInainte = copiiLaGradinita(m_persoane[k].id);
        int copil = copilLiber(m_persoane[k].id, luni);
        for (size_t n = 0; copil == 0 && n + 1 < m_persoane.size(); ++n) {
            k = (k + 1) % m_persoane.size();
            copil = copilLiber(m_persoane[k].id, luni);
        }
        if (copil != 0) {
            m_suplimentePeCopil[copil].push_back(luni);
        } else {
            k = (k + 1) % m_persoane.size();   // back to the parent first chosen
            if (decizii.empty() && !dateFise.empty())
                decizii.push_back({int(dateFise.size()) - 1, QString(), dateFise.back()});
            if (!decizii.empty()) {
                decizii.resize(1);
                decizii.front().stare = QStringLiteral("NEACORDARE");
                stadiu = u'N';
                inPlata = sume[size_t(decizii.front().fisa)];
                oreInPlata = ore[size_t(decizii.front().fisa)];
            }
        }
        const int copiiDupa = copiiLaGradinita(m_persoane[k].id);
        if (copiiInainte > 0 && copiiDupa != copiiInainte) {
            const auto dupa = [&](Currency c) { return Currency::FromRaw(c.Raw() / copiiInainte) * copiiDupa; };
            for (Currency &s : sume)
                s = dupa(s);
            inPlata = dupa(inPlata);
        }
    }

    // A sheet's amount where the law fixes it: the energy supplement by the application's ticks, the
    // kindergarten supplement a voucher per child at kindergarten; otherwise the amount drawn.
    Currency sumaFisa(int cod, const Persoana &titular, const QDate &data, Currency trasa) const
    {
        if (cod == 100) {
            Currency s;
            for (const QString &c : SuplimenteEnergie(titular.regim))
                s += Currency::FromLei(c == QLatin1String("SUPL_ENERGIE_ELECTICA_30") ? 30
                                       : c == QLatin1String("SUPL_ENERGIE_TERMICA_10") ? 10
                                                                                      : 20);
            return s;
        }
        if (cod == 7) {
            const auto it = m_copiiLaGradinita.find(titular.id);
            const int copii = it == m_copiiLaGradinita.end() ? 0 : int(it->second.size());
            return InVigoare(m_isr, data) * InVigoare(m_multiplicatorSE, data) * copii;
        }
        return trasa;
    }

    // The program works in the year of the month after the last closed one: the decisions run, the
    // closing and the annexes take that year, and one left behind would date the month's decisions in it.
    void anulDeLucru()
    {
        const int ultima = scalar(QStringLiteral("select max(luna) from luni_inchise"));
        const QDate urmatoarea = QDate(ultima / 100, ultima % 100, 1).addMonths(1);
        exec(QStringLiteral("update configurare set an_curent = %1").arg(urmatoarea.year()));
    }

    void luniOrePrezente()
    {
        for (int an = AnInceput; an <= AnSfarsit; ++an)
            for (int luna = 1; luna <= 12; ++luna) {
                Insertie &x = ins(QStringLiteral("LUNI_INCHISE"));
                x[QStringLiteral("ID_LUNA_INCHISA")].SetAsInteger(chei(QStringLiteral("G_ID_LUNA_INCHISA")).Urmatoarea());
                x[QStringLiteral("LUNA")].SetAsInteger(an * 100 + luna);
                x.Executa();
            }
        anulDeLucru();

        // monthly hours owed and worked on the granted VMG sheets, month after month from each sheet
        for (int i = 0, luna = 0; !m_fiseVmg.empty() && i < m_dim.oreMuncite; ++i) {
            const FisaVmg &f = m_fiseVmg[i % m_fiseVmg.size()];
            luna = int(i / m_fiseVmg.size());
            const QDate d = QDate(f.data.year(), f.data.month(), 1).addMonths(luna + 1);
            Insertie &x = ins(QStringLiteral("ORE_MUNCITE"));
            x[QStringLiteral("ID_ORE_MUNCITE")].SetAsInteger(chei(QStringLiteral("G_ID_ORE_MUNCITE")).Urmatoarea());
            x[QStringLiteral("ID_PERSOANA")].SetAsInteger(f.idPersoana);
            x[QStringLiteral("ID_FISA_CALCUL")].SetAsInteger(f.idFisa);
            x[QStringLiteral("LUNA")].SetAsInteger(d.year() * 100 + d.month());
            x[QStringLiteral("TOTAL_ORE")].SetAsInteger(f.ore);
            x[QStringLiteral("ORE_MUNCITE")].SetAsInteger(m_r.Sansa(80) ? f.ore : m_r.Intre(0, f.ore));
            x.Executa();
        }
        for (int i = 0; !m_fiseVmg.empty() && i < m_dim.istoricOre; ++i) {
            const FisaVmg &f = m_r.Din(m_fiseVmg);
            Insertie &x = ins(QStringLiteral("ISTORIC_ORE_MUNCITE"));
            x[QStringLiteral("ID_ISTORIC_ORE_MUNCITE")].SetAsInteger(chei(QStringLiteral("G_ID_ISTORIC_ORE_MUNCITE")).Urmatoarea());
            x[QStringLiteral("ID_PERSOANA")].SetAsInteger(f.idPersoana);
            x[QStringLiteral("ID_ACTIVITATE")].SetAsInteger(m_r.Din(m_activitati));
            x[QStringLiteral("DATA")].SetAsDate(td(std::min(QDate(AnSfarsit, 12, 31), f.data.addDays(m_r.Intre(1, 300)))));
            x[QStringLiteral("NR_ORE")].SetAsInteger(m_r.Intre(2, 8));
            x.Executa();
        }

        // kindergarten attendance: school months of the last years, newest first, one row per child and month
        int scrise = 0;
        for (int k = 0; k < 12 * (AnSfarsit - AnInceput + 1) && scrise < m_dim.prezente && !m_gradinita.empty(); ++k) {
            const QDate luna = QDate(AnSfarsit, 12, 1).addMonths(-k);
            if (luna.month() == 7 || luna.month() == 8)
                continue;
            for (int c = 0; c < int(m_gradinita.size()) && scrise < m_dim.prezente; ++c, ++scrise) {
                Insertie &x = ins(QStringLiteral("PREZENTE_GRADINITA"));
                x[QStringLiteral("ID_PREZENTE_GRADINITA")].SetAsInteger(chei(QStringLiteral("G_ID_PREZENTE_GRADINITA")).Urmatoarea());
                x[QStringLiteral("ID_COPIL")].SetAsInteger(m_gradinita[c]);
                x[QStringLiteral("LUNA")].SetAsInteger(luna.month());
                x[QStringLiteral("AN")].SetAsInteger(luna.year());
                // the codes the attendance window writes: "L" for weekends and the days past the
                // month's end, "P" present, "N" absent without leave
                for (int z = 1; z <= 31; ++z) {
                    const int zi = z <= luna.daysInMonth() ? QDate(luna.year(), luna.month(), z).dayOfWeek() : 7;
                    x[QStringLiteral("Z%1").arg(z)].SetAsString(zi >= 6 ? QStringLiteral("L") : m_r.Sansa(88) ? QStringLiteral("P") : QStringLiteral("N"));
                }
                x.Executa();
            }
        }

        // and every month since, up to the one the town is worked in, as its kindergartens report them:
        // drawn apart from the rest, so that the town does not change with the day it is made on
        const QDate azi = m_o.azi.isValid() ? m_o.azi : QDate::currentDate();
        for (QDate luna(AnSfarsit + 1, 1, 1); luna <= azi; luna = luna.addMonths(1))
            for (const int copil : m_gradinita) {
                Aleator r(m_o.seed * 1000003u + uint64_t(copil) * 1009u + uint64_t(luna.year() * 12 + luna.month()));
                Insertie &x = ins(QStringLiteral("PREZENTE_GRADINITA"));
                x[QStringLiteral("ID_PREZENTE_GRADINITA")].SetAsInteger(chei(QStringLiteral("G_ID_PREZENTE_GRADINITA")).Urmatoarea());
                x[QStringLiteral("ID_COPIL")].SetAsInteger(copil);
                x[QStringLiteral("LUNA")].SetAsInteger(luna.month());
                x[QStringLiteral("AN")].SetAsInteger(luna.year());
                const bool vacanta = luna.month() == 7 || luna.month() == 8;
                for (int z = 1; z <= 31; ++z) {
                    const int zi = z <= luna.daysInMonth() ? QDate(luna.year(), luna.month(), z).dayOfWeek() : 7;
                    x[QStringLiteral("Z%1").arg(z)].SetAsString(vacanta || zi >= 6 ? QStringLiteral("L")
                                                                : r.Sansa(88)      ? QStringLiteral("P")
                                                                                   : QStringLiteral("N"));
                }
                x.Executa();
            }
    }

    // The audit trail as ten years of work leave it: a few clerks at their workstations, most lines on
    // persons and case files, in writing order.
    void urmarire()
    {
        static const int zone[] = {100, 100, 100, 100, 150, 150, 200, 300, 400, 500, 1000, 2000, 2000,
                                   3000, 4000, 1, 2, 3, 6, 10000, 20000};
        static const char *const obiecte[] = {"persoana", "dosarul", "cererea", "fisa de calcul", "adeverinta",
                                              "dispozitia", "strada", "utilizatorul"};
        QStringList utilizatori, calculatoare;
        for (int i = 0; i < 12; ++i) {
            utilizatori << (m_r.Din(PrenumeFemei()) + QLatin1Char('.') + m_r.Din(NumeDeFamilie())).toLower();
            calculatoare << QStringLiteral("PRIMARIE-PC%1").arg(i % 9 + 1, 2, 10, QLatin1Char('0'));
        }
        const int64_t pas = (td(QDate(AnSfarsit, 12, 31)).Ms() - td(QDate(AnInceput, 1, 5)).Ms()) / std::max(1, m_dim.urmarire);
        TDateTime moment = td(QDate(AnInceput, 1, 5)).AddMs(8 * 3600 * 1000);
        Chei &k = chei(QStringLiteral("G_ID_URMARIRE"));
        for (int i = 0; i < m_dim.urmarire; ++i) {
            Insertie &x = ins(QStringLiteral("URMARIRE"));
            const int u = m_r.Intre(0, int(utilizatori.size()) - 1);
            x[QStringLiteral("ID_URMARIRE")].SetAsInteger(k.Urmatoarea());
            x[QStringLiteral("UTILIZATOR")].SetAsString(utilizatori[u]);
            // most clerks keep their workstation; some share one
            x[QStringLiteral("CALCULATOR")].SetAsString(calculatoare[m_r.Sansa(90) ? u : m_r.Intre(0, 11)]);
            moment = moment.AddMs(m_r.Intre(1, int(std::min<int64_t>(2 * pas, INT32_MAX))));
            x[QStringLiteral("MOMENT")].SetAsDateTime(moment);
            x[QStringLiteral("OPERATIUNE")].SetAsInteger(m_r.Sansa(30) ? 1 : m_r.Sansa(85) ? 2 : 3);
            x[QStringLiteral("ZONA")].SetAsInteger(zone[m_r.Intre(0, int(std::size(zone)) - 1)]);
            QString detaliu = QLatin1String(obiecte[m_r.Intre(0, int(std::size(obiecte)) - 1)]) + QLatin1Char(' ');
            if (!m_persoane.empty()) {
                const Persoana &p = m_r.Din(m_persoane);
                detaliu += p.nume + QLatin1Char(' ') + p.prenume + QStringLiteral(" (id %1)").arg(p.id);
            } else {
                detaliu += QString::number(i);
            }
            x[QStringLiteral("DETALIU")].SetAsString(detaliu);
            x.Executa();
        }
    }

    // The amounts as the town's monthly runs left them: each new, paid or suspended right's latest sheet
    // and amount in payment are what the recalculation computes today, so that the first month decides
    // only what changed. A few households changed since their last sheet (about one right in
    // twenty-five), and those keep the amounts drawn.
    void sumeRecalculate()
    {
        const QDate azi = m_o.azi.isValid() ? m_o.azi : QDate::currentDate();
        const uint64_t seed = m_o.seed;
        const RezultatAliniere r = AliniazaSumeleLaRecalcul(m_db, m_tr, azi, [seed](int idDosar) {
            return Aleator(seed * 2654435761u + uint64_t(idDosar) * 40503u).Sansa(4);
        });
        if (m_o.progres)
            m_o.progres(r.eroare.isEmpty()
                            ? QStringLiteral("sume recalculate la %1: %2 dosare, %3 in plata lasate cum au fost trase")
                                  .arg(azi.toString(QStringLiteral("dd.MM.yyyy")))
                                  .arg(r.aliniate)
                                  .arg(r.lasate)
                            : QStringLiteral("sumele raman cele trase: ") + r.eroare);
    }

    db::Database &m_db;
    OptiuniGenerare m_o;
    Dimensiuni m_dim;
    Aleator m_r;
    db::Transaction m_tr;
    QVariant m_uacVechi;
    QMap<QString, int64_t> m_numar;
    std::map<QString, std::unique_ptr<Insertie>> m_ins;
    std::map<QString, std::unique_ptr<Chei>> m_chei;
    QSet<QString> m_cnp;
    std::vector<Strada> m_strazi;
    int m_strazi_oras = 0;
    std::vector<Persoana> m_persoane;
    std::vector<int> m_gradinita, m_activitati;
    std::map<int, std::vector<CopilLaGradinita>> m_copiiLaGradinita;   // by parent
    std::map<int, std::vector<Interval>> m_suplimentePeCopil;   // the months each child's supplement pays or may pay
    std::vector<ValoareLegala> m_isr, m_multiplicatorSE;
    std::vector<ScalaIncalzire> m_scaleIncalzire;
    std::vector<FisaVmg> m_fiseVmg;
    int m_idJudet = 0;
    QString m_numePrimar, m_numeSecretar, m_functieSecretar;
};

} // namespace

QMap<QString, int64_t> GenereazaOras(db::Database &database, const OptiuniGenerare &optiuni)
{
    Generator g(database, optiuni);
    return g.Ruleaza();
}

} // namespace velorgen
