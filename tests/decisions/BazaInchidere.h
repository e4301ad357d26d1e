#pragma once

#include "BazaExport.h"

#include "decisions/InchidereLuna.h"
#include "decisions/RulareInchidereLuna.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace testdecizii {

// The export fixture with what a closing run without windows needs: the annexes chosen, the months
// closed, the files of the chosen folder.
class BazaInchidere : public BazaExport
{
protected:
    // The switches named "D", every other "N"; only the cached row, as the closing reads it.
    static void documente(const QStringList &activate)
    {
        auto &c = Cache->Configurari->CFG_DOCUMENTE_INCHIDERE;
        const char *nume[] = {"ANEXA_3", "ANEXA_4", "ANEXA_5", "ANEXA_6", "ANEXA_7",
                              "ANEXA_14", "ANEXA_1A", "ANEXA_1B", "ANEXA_1C", "ANEXA_1D"};
        for (int i = 0; i < UInchidereLuna::NrAnexe; ++i)
            c.*UInchidereLuna::Anexe()[size_t(i)].Comutator =
                activate.contains(QLatin1String(nume[i])) ? QStringLiteral("D") : QStringLiteral("N");
    }

    void lunaInchisa(int cod)
    {
        auto r = std::make_shared<TLUNI_INCHISE>();
        r->InitializarePozitieNoua();
        r->LUNA = cod;
        adauga(*Cache->ListaLUNI_INCHISE, r);
    }

    // A closing of `luna` 2024 into the test folder: its log lines go to `jurnal`, its decision lists are
    // made in `lista`, each annex is a text naming the month.
    void pregatesteRulare(UInchidereLuna::TRulareInchidere &r, int luna, QStringList &jurnal, TListaDosare &lista)
    {
        r.Luna = luna;
        r.AnInchis = 2024;
        r.Folder = folder.path();
        r.Jurnal = [&jurnal](const QString &l) { jurnal << l; };
        r.Analizeaza = [this, &lista](int l, const std::function<void()> &dupaRecalcul) -> TListaDosare & {
            set.Populeaza();
            dupaRecalcul();
            lista.Populeaza(l, 2024, set);
            return lista;
        };
        r.GenereazaAnexa = [luna](int, const QString &cale) {
            QFile f(cale);
            return f.open(QIODevice::WriteOnly) &&
                   f.write(QByteArray("Anexa lunii ") + QByteArray::number(luna)) > 0;
        };
    }

    QString anexa(const char *subfolderSiFisier) const { return folder.path() + "/Documente AJEPIS/" + subfolderSiFisier; }
    QString jurnalul() const { return UInchidereLuna::CaleJurnal(folder.path()); }
    QString tabela(int luna) const
    {
        return folder.path() + QStringLiteral("/014305857_%1_%2_2024.DBF")
                                   .arg(QDate(2024, luna, 1).daysInMonth())
                                   .arg(luna, 2, 10, QLatin1Char('0'));
    }

    // Annexes 5 and 14 of a February closed into the folder, with its log.
    void anexeDinFebruarie()
    {
        scrieFisier(anexa("Borderouri VMG/Anexa5.PDF"), "Anexa 5 din februarie");
        scrieFisier(anexa("Borderouri VMG/Anexa14.PDF"), "Anexa 14 din februarie");
        scrieFisier(jurnalul(), "Inchiderea lunii Februarie 2024, 01.03.2024 10:00\r\n\r\njurnalul lui februarie\r\n");
    }

    // Every file under the folder whose name holds `text`, relative to it.
    QStringList fisiereCu(const QString &text) const
    {
        QStringList r;
        QDirIterator it(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString cale = it.next();
            if (QFileInfo(cale).fileName().contains(text))
                r << QDir(folder.path()).relativeFilePath(cale);
        }
        r.sort();
        return r;
    }
    // The messages shown that asked nothing.
    QStringList mesajeFaraIntrebari() const
    {
        QStringList r;
        for (const MesajAfisat &m : mesaje.Inregistrator.Afisate())
            if (m.Butoane != QList<ButonMesaj>{ButonMesaj::Da, ButonMesaj::Nu})
                r << m.Text;
        return r;
    }
};

} // namespace testdecizii
