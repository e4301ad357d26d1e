#pragma once

#include <QDialog>
#include <QHash>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace UAsistentaInput {
struct TPersoanaInIntretinere;
}
namespace UStructuriDate {
struct TPERSOANE_IN_INTRETINERE;
}

// An adult dependant: identity, address, residence and work abroad, schooling, occupation,
// other assistance and disability. Its controls are named after the partner's of section D.
class TAdaugaPersoanaInIntretinere : public QDialog
{
    Q_OBJECT
public:
    explicit TAdaugaPersoanaInIntretinere(QWidget *parent = nullptr);

    void InitializareForm(const UAsistentaInput::TPersoanaInIntretinere *PersoanaInIntretinere);
    // The row as the controls show it (keys left -1 for the opener to set).
    UStructuriDate::TPERSOANE_IN_INTRETINERE CitesteRand() const;
    QString PotSalva() const;
    void RzBitBtn1Click();

    QWidget *Control(const QString &nume) const { return m_controale.value(nume); }
    QComboBox *Combo(const QString &nume) const;
    void SeteazaText(const QString &nume, const QString &text);

    QPushButton *RzBitBtn1, *RzBitBtn2;

private:
    void aranjeaza(const QString &selector);

    QHash<QString, QWidget *> m_controale;
    QHash<QString, QLabel *> m_etichete;
    bool m_populare = false;
    // the row opened and the item each selector showed for it: an answer the clerk left as shown keeps
    // its stored value, so that an unanswered question is not saved as answered
    std::shared_ptr<const UStructuriDate::TPERSOANE_IN_INTRETINERE> m_citit;
    QHash<QString, int> m_aratat;
};
