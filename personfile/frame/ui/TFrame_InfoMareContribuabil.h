#pragma once

#include <QWidget>

class QLabel;
namespace UStructuriDate {
struct TPERSOANE;
}

// The folded-away view of the person: name, identity document and address.
class TFrame_InfoMareContribuabil : public QWidget
{
    Q_OBJECT
public:
    explicit TFrame_InfoMareContribuabil(QWidget *parent = nullptr);

    // nullptr empties the labels.
    void InitializareFrame(const UStructuriDate::TPERSOANE *Persoana);
    int StabilesteInaltimea() const { return 98; }

    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
};
