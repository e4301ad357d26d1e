#pragma once

#include <QDialog>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace UAsistentaInput {
class TDosarN;
class TListaCereri;
struct TCerereN;
} // namespace UAsistentaInput

// "Operatiuni speciale - stergere cereri legate": the application that takes the place of one
// being deleted while inquiries or calculation sheets still point at it.
class TAnchetaSociala_InlocuiesteCererea : public QDialog
{
    Q_OBJECT
public:
    explicit TAnchetaSociala_InlocuiesteCererea(QWidget *parent = nullptr);

    void InitializareForm(const UAsistentaInput::TCerereN *CerereN, const UAsistentaInput::TListaCereri &ListaCereri);
    void RzBitBtn1Click();
    void RzBitBtn2Click();
    // The chosen application; null for the prompt.
    UAsistentaInput::TCerereN *CerereAleasa() const;

    QLabel *RzLabel1;
    QComboBox *RzComboBox1;
    QPushButton *RzBitBtn1, *RzBitBtn2;

private:
    std::vector<UAsistentaInput::TCerereN *> m_cereri;   // the items after the prompt
    QTimer *m_clipire;
};

// "Sterge cererea selectata" after the clerk confirmed: an application nothing points at is marked
// deleted; a bound one only once the dialog named its replacement. True when it was marked.
bool StergeCererea(UAsistentaInput::TDosarN &Dosar, UAsistentaInput::TCerereN &Cerere, QWidget *parinte);
