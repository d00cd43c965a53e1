#pragma once

#include <QAccessibleObject>

#include <array>

#include "chart/Chart.h"

class PageAccessibility;

// The page as a list of its 32 rows (AccessibleRow), named "chart", for assistive technology.
// Its rows live as long as it does.
class AccessiblePage : public QAccessibleObject {
public:
    explicit AccessiblePage(PageAccessibility* page);
    ~AccessiblePage() override;

    QAccessibleInterface* parent() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QWindow* window() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    PageAccessibility* page() const;

    std::array<QAccessible::Id, quorl::kPageRows> rows_{};
};
