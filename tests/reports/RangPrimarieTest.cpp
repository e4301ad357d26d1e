// The papers a town hall sends out name it by its rank, with the words its decisions use;
// a commune's papers read as they always have.
#include "BazaPrevizualizare.h"

#include "platform/ui/UKebEditors.h"
#include "reports/ui/TFRM_Anexa17.h"
#include "reports/ui/TRaport_Anexa13.h"
#include "reports/ui/TRaport_Anexa16.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <map>

using namespace testanexe;

namespace {

enum class Hartie { Anexa13, Anexa17Incalzire, Anexa16, Anexa17Statistica };

const struct
{
    Hartie hartie;
    const char *nume;
} Hartii[] = {{Hartie::Anexa13, "Anexa 13"},
              {Hartie::Anexa17Incalzire, "Anexa 17 (incalzire)"},
              {Hartie::Anexa16, "Anexa 16"},
              {Hartie::Anexa17Statistica, "Anexa 17 (raport statistic)"}};

// The line that names the town hall, by the rank's genitive.
QString LiniePrimarie(Hartie h, const QString &genitiv)
{
    switch (h) {
    case Hartie::Anexa13:
    case Hartie::Anexa17Incalzire: return QStringLiteral("Primarul ") + genitiv + QStringLiteral(", Primarescu Ion");
    case Hartie::Anexa16: return QStringLiteral("Primarul ") + genitiv + QStringLiteral(" Deva");
    case Hartie::Anexa17Statistica:
        return QStringLiteral("PRIMARIA ") + genitiv.toUpper() + QStringLiteral(" Primaria Deva");
    }
    return QString();
}

// The words in their order: pdftotext spaces a line by the width of what precedes it.
QStringList Cuvinte(const QString &t)
{
    return t.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

class RangPrimarie : public BazaPrevizualizare
{
protected:
    void rang(const QString &r)
    {
        A->Exec(QStringLiteral("UPDATE CONFIGURARE SET RANG = %1, UTILIZATOR = 'ana', CALCULATOR = 'PC'").arg(r));
    }

    // The paper for March 2024 as the clerk's click on its button makes it; empty when nothing was previewed.
    QString genereaza(Hartie h)
    {
        QFile::remove(pdf("previzualizare.pdf"));
        const int inainte = previzualizari;
        switch (h) {
        case Hartie::Anexa13: {
            TRaport_Anexa13 w;
            dialog(w, w.RzNumericEdit1);
            break;
        }
        case Hartie::Anexa17Incalzire: {
            TRaport_Anexa17 w;
            dialog(w, w.RzNumericEdit1);
            break;
        }
        case Hartie::Anexa16: {
            TRaport_Anexa16 w;
            dialog(w, w.RzEdit1);
            break;
        }
        case Hartie::Anexa17Statistica: {
            TFRM_Anexa17 a(nullptr);
            a.RzComboBox1->setCurrentIndex(3);
            a.RzBitBtn1->click();
            break;
        }
        }
        return previzualizari == inainte ? QString() : text();
    }

    void dialog(DialogLunaSiAn &w, TKebCustomTextEdit *an)
    {
        w.RzComboBox1->setCurrentIndex(3);
        an->SetText(QStringLiteral("2024"));
        w.RzBitBtn1->click();
    }
};

} // namespace

TEST_F(RangPrimarie, EveryPaperNamesTheTownHallAsItsDecisionsDo)
{
    incarca();
    rang(QStringLiteral("4"));
    std::map<Hartie, QString> comuna;
    for (const auto &h : Hartii) {
        comuna[h.hartie] = genereaza(h.hartie);
        EXPECT_TRUE(comuna[h.hartie].contains(LiniePrimarie(h.hartie, QStringLiteral("comunei"))))
            << h.nume << "\n" << comuna[h.hartie].toStdString();
    }

    const struct
    {
        int rang;
        const char *genitiv;
    } ranguri[] = {{0, "municipiului"}, {1, "municipiului"}, {2, "municipiului"}, {3, "orasului"}, {5, "satului"}};
    for (const auto &r : ranguri) {
        rang(QString::number(r.rang));
        const QString genitiv = QLatin1String(r.genitiv);
        for (const auto &h : Hartii) {
            const QString t = genereaza(h.hartie);
            const std::string unde =
                std::string(h.nume) + " at rank " + std::to_string(r.rang) + "\n" + t.toStdString();
            EXPECT_TRUE(t.contains(LiniePrimarie(h.hartie, genitiv))) << unde;
            EXPECT_FALSE(t.contains(QStringLiteral("comunei"), Qt::CaseInsensitive)) << unde;
            // the rank's word is all that differs from the commune's paper
            const QString caComuna = QString(t)
                                         .replace(genitiv, QStringLiteral("comunei"))
                                         .replace(genitiv.toUpper(), QStringLiteral("COMUNEI"));
            EXPECT_EQ(Cuvinte(caComuna), Cuvinte(comuna[h.hartie])) << unde;
        }
    }
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('\n').toStdString();
}

// Never configured (a new or upgraded database) or out of range: the clerk is told, as by the decisions.
TEST_F(RangPrimarie, AnUnknownRankStopsEveryPaperWithTheDecisionsMessage)
{
    incarca();
    for (const char *r : {"NULL", "6"}) {
        rang(QLatin1String(r));
        for (const auto &h : Hartii) {
            mesaje.Inregistrator.Goleste();
            EXPECT_TRUE(genereaza(h.hartie).isEmpty()) << h.nume << " at rank " << r;
            EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{"Nu cunosc rangul localitatii principale!!!"})
                << h.nume << " at rank " << r;
        }
    }
    EXPECT_EQ(previzualizari, 0);
}
