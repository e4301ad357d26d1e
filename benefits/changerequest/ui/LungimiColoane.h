#pragma once

#include "platform/ui/UKebEditors.h"

#include <QString>
#include <utility>

class QLineEdit;

// How many characters a typed field of the change request may take: what the column it is stored in holds, as
// the database declares it. A box bounded so never holds what its save would refuse.
namespace LungimiColoane {

// The characters a text column holds; 9 digits for an integer column (every such number fits); 0 when the
// table or column is unknown, or no database is attached.
int Lungime(const QString &tabela, const QString &coloana);

// The table and column a property of the working copy is stored in; both empty for one kept only here.
std::pair<QString, QString> ColoanaProprietatii(const QString &proprietate);

// Bounds the box by its column; a column not found leaves it as it is.
void Limiteaza(QLineEdit *e, const QString &tabela, const QString &coloana);
void LimiteazaProprietate(QLineEdit *e, const QString &proprietate);

} // namespace LungimiColoane

// A number box that takes at most so many digits before its decimals: a count bounded by its integer column, an
// amount by its NUMERIC column. 0: no bound beyond the box's own.
class TKebNumEditLimitat : public TKebNumEdit
{
public:
    explicit TKebNumEditLimitat(QWidget *parent = nullptr, int cifre = 0) : TKebNumEdit(parent), m_cifre(cifre) {}
    void SetCifre(int cifre) { m_cifre = cifre; }
    int Cifre() const { return m_cifre; }
    bool AcceptText(QString &Text) override;

private:
    int m_cifre;
};
