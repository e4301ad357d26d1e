#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class ListaVirtuala;
class QLabel;
class QPushButton;
class QTreeView;

namespace UAsistentaInput {
class TListaAdeverinteVenit;
struct TLinieAdeverinteVenit;
} // namespace UAsistentaInput

// The yearly certificates of one income item, on its tab of the person file: the list of the
// item's certificates with "Adauga", "Modifica" and "Sterge". It changes the person's certificate
// list in the case model only, then tells the window, which copies a certificate into section H.
class TFRM_AnuarAdeverinte : public QWidget
{
    Q_OBJECT
public:
    explicit TFRM_AnuarAdeverinte(QWidget *parent = nullptr);

    void InitializareFrame(const QString &Tip, UAsistentaInput::TListaAdeverinteVenit *ListaAdeverinteVenit,
                           const QString &TextPrezentare);
    void PopuleazaVT();
    void AjusteazaColoanele();

    void AdaugaClick();
    void ModificaClick();
    void StergeClick();

    UAsistentaInput::TListaAdeverinteVenit *ListaAdeverinteVenit = nullptr;
    QString Tip;
    // Called with the pressed button after each change.
    std::function<void(QObject *Sender)> AmSchimbatCeva;
    // The certificate whose values section H takes after the last change; nullptr: none.
    UAsistentaInput::TLinieAdeverinteVenit *AdeverintaDeCopiat = nullptr;

    QLabel *Label1;
    QTreeView *VT;
    QPushButton *Adauga, *Modifica, *Sterge;
    ListaVirtuala *Lista() const { return m_lista; }

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    UAsistentaInput::TLinieAdeverinteVenit *selectata() const;
    void anunta(QObject *buton);

    ListaVirtuala *m_lista;
    std::vector<UAsistentaInput::TLinieAdeverinteVenit *> m_linii;
};
