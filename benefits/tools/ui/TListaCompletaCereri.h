#pragma once

#include "benefits/tools/UListaCompletaCereri.h"

#include <QDialog>
#include <vector>

class ListaVirtuala;
class QPushButton;
class QTreeView;

// Every application of every holder, to renumber, redate or delete one.
class TListaSpecialaCereri : public QDialog
{
    Q_OBJECT
public:
    explicit TListaSpecialaCereri(QWidget *parent = nullptr);
    ~TListaSpecialaCereri() override;

    void FormCreate();
    void RzBitBtn1Click();   // "Modifica"
    void RzBitBtn2Click();   // "Sterge"
    QString VTGetText(int Rand, int Coloana) const;

    // The tree's rows in display order: a holder, then his applications (every node expanded).
    struct Nod
    {
        UListaSpecialaCereri::TPersoana *Persoana = nullptr;
        UListaSpecialaCereri::TCerere *Cerere = nullptr;   // none on a holder's row
    };
    const std::vector<Nod> &Noduri() const { return m_noduri; }
    void Selecteaza(int Rand);

    QTreeView *VT;
    QPushButton *RzBitBtn1, *RzBitBtn2;

private:
    void AranjeazaColoanele();
    void PopuleazaVT();
    // The selected application; none, with the message for no selection or for a holder's row.
    const UListaSpecialaCereri::TCerere *CerereSelectata(const QString &Nimic, const QString &Persoana) const;

    UListaSpecialaCereri::TListaPersoane ListaPersoane;
    ListaVirtuala *m_lista;
    std::vector<Nod> m_noduri;
};
