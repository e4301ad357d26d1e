#include "URapAnexa8.h"

#include "core/util/GrupConversiiNumerice.h"
#include "datamodel/ContorModificari.h"
#include "platform/db/DataModule.h"
#include "reports/UFRM_FiltruSelectieStandard.h"

namespace {


QString Suma(Currency c)
{
    QString s;
    CurrToStrRo(2, s, c);
    return s;
}

} // namespace

TabelText LiniiAnexa8(const SelectieStandard &s, TDateTime primaZiALuniiUrmatoare, int anDrept)
{
    TabelText t;
    t.Coloane = QStringList{"NR_CRT", "NUME", "PRENUME", "CNP", "ADRESA", "SUMA_CURENTA", "SUMA_RESTANTA", "SUMA_TOTALA",
                            "DREPT_LUNA", "AN_DREPT", "MOD_PLATA", "BANCA", "IBAN", "PRESTATIE"};
    UStructuriDate::TranzactieCitire tr;
    db::Query &q = *GlobalQ;
    q.SetSQL(QStringLiteral("select q1.nume, q1.prenume, q1.cnp, q1.mod_plata, q1.banca, q1.numar_cont, "
                            "q2.cuantum_ajutor, q2.nr_ore_lege, "
                            "(select adresa from adresa_masiva_o_persoana(q1.id_persoana)) as ADRESA "
                            "from lista_fise_calcul_dosar q2 "
                            "join dosare d on d.id_dosar = q2.id_dosar "
                            "join persoane q1 on q1.id_persoana = d.id_persoana "
                            "where d.tip_dosar = 1 and q1.id_persoana in (") +
             s.SelectIdPersoane() +
             QStringLiteral(") and q2.se_acorda = 'D' and q2.data_intocmirii < :prima_zi order by q2.id_fisa_calcul"));
    s.Leaga(q);
    q.ParamByName(QStringLiteral("prima_zi")).SetAsDate(primaZiALuniiUrmatoare);
    int nr = 0;
    for (q.Open(); !q.Eof(); q.Next()) {
        const db::Field &c = q.FieldByName(QStringLiteral("CUANTUM_AJUTOR"));
        const Currency curent = c.IsNull() ? Currency() : c.AsCurrency();
        const db::Field &mp = q.FieldByName(QStringLiteral("MOD_PLATA"));
        QString mod, banca = QStringLiteral("-"), iban = QStringLiteral("-");
        switch (mp.IsNull() ? -1 : mp.AsInteger()) {
        case 0: mod = QStringLiteral("-"); break;
        case 1: mod = QStringLiteral("M"); break;
        case 2:
            mod = QStringLiteral("V");
            banca = q.FieldByName(QStringLiteral("BANCA")).IsNull() ? banca : TextCamp(q, "BANCA");
            iban = q.FieldByName(QStringLiteral("NUMAR_CONT")).IsNull() ? iban : TextCamp(q, "NUMAR_CONT");
            break;
        case 3: mod = QStringLiteral("C"); break;
        default: banca.clear(); iban.clear(); break;
        }
        const db::Field &ore = q.FieldByName(QStringLiteral("NR_ORE_LEGE"));
        t.Randuri.push_back({QString::number(++nr), TextCamp(q, "NUME"), TextCamp(q, "PRENUME"), TextCamp(q, "CNP"), TextCamp(q, "ADRESA"),
                             Suma(curent), Suma(Currency()), Suma(curent), Suma(curent), QString::number(anDrept), mod,
                             banca, iban, QString::number(ore.IsNull() ? 0 : ore.AsInteger())});
    }
    q.Close();
    return t;
}
