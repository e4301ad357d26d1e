#pragma once

#include <QStringList>

class QComboBox;
class QFormLayout;
class QDialog;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class QWidget;

namespace UHelper_CerereDeModificareACereriiInitiale {
struct DatePersoanaInIntretinereCM;
}

// The five groups a dependant and a child moved to the dependants share: residence abroad,
// schooling, other assistance, professional situation and work abroad.
class GrupuriSituatiePersoana
{
public:
    // Where a dependant is kept: the boxes take what its columns hold.
    static inline const QString TabelaPersoane = QStringLiteral("PERSOANE_IN_INTRETINERE");

    // `golesteAscunse`: a box hidden by its answer is emptied (the dependant dialog).
    GrupuriSituatiePersoana(QDialog *d, QVBoxLayout *l, bool golesteAscunse);

    void Arata(const UHelper_CerereDeModificareACereriiInitiale::DatePersoanaInIntretinereCM &p);
    // Shown boxes only, hidden ones as empty (or 0 for the status).
    void ScrieVizibile(UHelper_CerereDeModificareACereriiInitiale::DatePersoanaInIntretinereCM &p) const;
    // Every box as it stands.
    void ScrieToate(UHelper_CerereDeModificareACereriiInitiale::DatePersoanaInIntretinereCM &p) const;
    void AplicaRegulile();

    // A titled group of rows under the layout, and a text row in it; shared by the two dialogs.
    static QFormLayout *Grup(QDialog *d, QVBoxLayout *l, const char *titlu);
    static QLineEdit *Rand(QFormLayout *f, const char *nume, const char *titlu, int maxim = 0);

    QComboBox *D3ResedintaAfara, *D3TipStat, *D4SituatiaScolara, *D5BeneficiazaDeAltaAsistenta,
        *D6SituatiaProfesionala, *D7LucreazaInAfaraTarii;
    QLineEdit *D3AltaTara, *D3AltaLocalitate, *D4ActDoveditor, *D5AltaTara, *D6Detalii, *D7AltaTara;

private:
    void arata(QWidget *camp, bool vizibil, bool goleste);
    bool m_goleste;
};
