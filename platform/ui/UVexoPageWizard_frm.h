#pragma once

#include <QFrame>
#include <QString>
#include <memory>
#include <vector>

// A named value kept between the pages of a wizard.
class TValoarePersistentaWizard
{
public:
    virtual ~TValoarePersistentaWizard() = default;
    void SetValueName(const QString &Nume)
    {
        FValueName = Nume;
        FValueNameLC = Nume.toLower();
    }
    const QString &ValueName() const { return FValueName; }
    const QString &ValueNameLC() const { return FValueNameLC; }
    virtual int ValType() const = 0;

protected:
    QString FValueName;
    QString FValueNameLC;
};

// The values of one wizard; a page's own list looks further in the list it was opened from.
class TListaVariabile
{
public:
    TListaVariabile *BackLink = nullptr;

    void Add(std::unique_ptr<TValoarePersistentaWizard> v) { m_valori.push_back(std::move(v)); }
    int Count() const { return static_cast<int>(m_valori.size()); }
    // Names compare in lower case.
    bool ExistaVariabila(const QString &NameId) const;

private:
    std::vector<std::unique_ptr<TValoarePersistentaWizard>> m_valori;
};

// The base of wizard pages.
class TVexoPageWizard_frm : public QFrame
{
    Q_OBJECT
public:
    explicit TVexoPageWizard_frm(QWidget *parent = nullptr);
    virtual void InitPagina(TListaVariabile &VarList, const QString &CreateParam);
};
