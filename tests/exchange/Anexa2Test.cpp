#include "BazaImport.h"

#include "exchange/Anexa2.h"
#include "exchange/ui/UImportDateAJEPIS.h"
#include "platform/files/Foaie.h"

#include <QLineEdit>
#include <QPushButton>

using namespace testimport;

namespace {

class Anexa2 : public BazaImport
{
protected:
    void SetUp() override
    {
        BazaImport::SetUp();
        g.Creeaza();
    }

    // The window as the clerk drives it: browse, then "Preluare".
    int Importa(const QString &fisier)
    {
        TImportDateAJEPIS w;
        w.AlegeFisier = [&](QWidget *) { return fisier; };
        w.RzBitBtn1->click();
        w.RzBitBtn4->click();
        return w.result();
    }

    // "id_persoana comp numar data" of every employment-office certificate, by id
    QStringList Adeverinte()
    {
        return Randuri(QStringLiteral("select id_persoana, coalesce(id_componenta_persoane, -1), numar, "
                                      "extract(day from data_emiterii) || '.' || extract(month from data_emiterii) || '.' "
                                      "|| extract(year from data_emiterii), emisa_de from adeverinte_fortele_de_munca "
                                      "order by id_adeverinta_fm"));
    }
    QStringList Evenimente(const char *tabela, const char *data)
    {
        return Randuri(QStringLiteral("select id_persoana, id_componenta_persoane, extract(day from %2) || '.' || "
                                      "extract(month from %2) from %1 order by 1")
                           .arg(QLatin1String(tabela), QLatin1String(data)));
    }
    QStringList Randuri(const QString &sql)
    {
        QStringList out;
        GlobalTR->StartTransaction();
        GlobalQ->SetSQL(sql);
        GlobalQ->Open();
        while (!GlobalQ->Eof()) {
            QStringList r;
            for (int i = 0; i < GlobalQ->FieldCount(); ++i)
                r << GlobalQ->Fields(i).AsString().trimmed();
            out << r.join(QLatin1Char(' '));
            GlobalQ->Next();
        }
        GlobalQ->Close();
        GlobalTR->Rollback();
        return out;
    }
    QString Id(int id) const { return QString::number(id); }

    Gospodarie g;
};

class ImportAnexa2 : public Anexa2, public ::testing::WithParamInterface<const char *>
{
};

} // namespace

// Date cells and the texts 5.3.2024, 05.03.2024 and 5/3/2024 are one date; title rows are
// skipped; every kind of person gets its certificate on its own household row.
TEST_P(ImportAnexa2, RecordsCertificatesEmploymentsAndRefusalsOnce)
{
    EXPECT_EQ(Importa(Fixtura(GetParam())), QDialog::Accepted);
    // Radu has no household row, which employments and refusals require: left out and told
    EXPECT_EQ(Texte(), (QStringList{"Importul de date s-a finalziat cu succes",
                                    UImportDateAJEPIS::NotaFaraComponenta({Gospodarie::CnpRadu})}));
    const QStringList asteptat{
        Id(g.Ion) + " -1 123 5.3.2024 AJOFM",                       // a holder's names no household row
        Id(g.Ion) + " " + Id(g.RolMaria) + " 124 5.3.2024 AJOFM",
        Id(g.Ion) + " " + Id(g.RolVasile) + " 125 5.3.2024 AJOFM",
        Id(g.Ion) + " " + Id(g.RolDan) + " 126 5.3.2024 AJOFM",
    };
    EXPECT_EQ(Adeverinte(), asteptat);
    // Radu's row has no certificate date: no certificate (not one of 30.12.1899)
    EXPECT_EQ(Evenimente("angajari", "la_data"), QStringList{Id(g.Ion) + " " + Id(g.RolIon) + " 10.3"});
    EXPECT_EQ(Evenimente("refuz_loc_de_munca", "data"), QStringList{Id(g.Ion) + " " + Id(g.RolMaria) + " 5.3"});
    EXPECT_EQ(Evenimente("refuz_curs", "la_data"), QStringList{Id(g.Ion) + " " + Id(g.RolVasile) + " 5.3"});

    // the same workbook again adds nothing
    mesaje.Inregistrator.Goleste();
    EXPECT_EQ(Importa(Fixtura(GetParam())), QDialog::Accepted);
    EXPECT_EQ(Adeverinte(), asteptat);
    EXPECT_EQ(Numar("select count(*) from angajari"), 1);
    EXPECT_EQ(Numar("select count(*) from refuz_loc_de_munca"), 1);
    EXPECT_EQ(Numar("select count(*) from refuz_curs"), 1);
    // the cache holds what the database holds
    EXPECT_EQ(Cache->InfoPersoane->ListaADEVERINTE_FORTELE_DE_MUNCA->Lista().Count(), 4);
}

INSTANTIATE_TEST_SUITE_P(Formate, ImportAnexa2, ::testing::Values("anexa2.xls", "anexa2.xlsx"));

// A failure before the writes leaves the database untouched and the window open.
TEST_F(Anexa2, StopsBeforeAnyWrite)
{
    EXPECT_EQ(Importa(QString()), QDialog::Rejected);
    EXPECT_EQ(Texte(), QStringList{"Nu ati selectat fisierul xls pentru importul de date!"});

    const struct
    {
        const char *fisier;
        const char *fragment;
    } cazuri[] = {
        {"anexa2_data_gresita.xlsx", "Randul 4, coloana K: \"31.02.2024\" nu este o data valida"},
        {"anexa2_cnp_dublu.xls", "CNP-ul 1700101000011 apare de doua ori in anexa 2 (randurile 4 si 5)"},
        {"anexa2_fara_date.xlsx", "Fisierul nu contine niciun rand de date"},   // titles and the header only
        {"nu_exista.xlsx", "nu exista"},
    };
    for (const auto &c : cazuri) {
        SCOPED_TRACE(c.fisier);
        mesaje.Inregistrator.Goleste();
        EXPECT_EQ(Importa(Fixtura(c.fisier)), QDialog::Rejected);
        ASSERT_EQ(Texte().size(), 1);
        EXPECT_TRUE(Texte()[0].contains(QLatin1String(c.fragment))) << Texte()[0].toStdString();
        EXPECT_EQ(Numar("select count(*) from adeverinte_fortele_de_munca"), 0);
        EXPECT_EQ(Numar("select count(*) from angajari"), 0);
    }
}

// An error inside the writes rolls back every step already done.
TEST_F(Anexa2, AFailedWriteLeavesNothing)
{
    // a certificate number longer than its column fails the insert of the second step
    files::Foaie f;
    const auto rand = [&](int r, const char *cnp, const QString &numar) {
        f.Seteaza(r, 1, {files::TipCelula::Numar, QString::number(r), double(r)});
        f.Seteaza(r, 2, {files::TipCelula::Numar, "2024", 2024});
        f.Seteaza(r, 3, {files::TipCelula::Numar, "3", 3});
        f.Seteaza(r, 8, {files::TipCelula::Text, QLatin1String(cnp)});
        f.Seteaza(r, 10, {files::TipCelula::Text, numar});
        f.Seteaza(r, 11, {files::TipCelula::Text, "5.3.2024"});
        f.Seteaza(r, 13, {files::TipCelula::Text, "6.3.2024"});
    };
    rand(1, Gospodarie::CnpIon, "1");
    rand(2, Gospodarie::CnpMaria, QString(300, QLatin1Char('9')));
    UImportDateAJEPIS::TAnexa2 anexa;
    anexa.Populeaza(f, {});
    {
        db::RollbackGuard garda(*GlobalTR);
        GlobalTR->StartTransaction();
        anexa.AdaugCererileNoi_TitulariDosare({}, *GlobalQ);
        EXPECT_ANY_THROW(anexa.AdaugCererileNoi_Parteneri({}, *GlobalQ));
    }
    EXPECT_EQ(Numar("select count(*) from adeverinte_fortele_de_munca"), 0);
    EXPECT_EQ(Cache->InfoPersoane->ListaADEVERINTE_FORTELE_DE_MUNCA->Lista().Count(), 0);
}
