#pragma once

// Walks the rows 0 to rowCount() of a flat model in range loops, yielding
// each row's index in column 0.

#include <QAbstractItemModel>

class RowIterator
{
public:
    RowIterator(const QAbstractItemModel* model, int row) : m_model(model), m_row(row) {}

    QModelIndex operator*() const { return m_model ? m_model->index(m_row, 0) : QModelIndex(); }
    RowIterator& operator++()
    {
        ++m_row;
        return *this;
    }
    bool operator==(const RowIterator& other) const { return m_model == other.m_model && m_row == other.m_row; }
    bool operator!=(const RowIterator& other) const { return !(*this == other); }
    int row() const { return m_row; }

    static RowIterator begin(const QAbstractItemModel* model) { return RowIterator(model, 0); }
    static RowIterator end(const QAbstractItemModel* model) { return RowIterator(model, model ? model->rowCount() : 0); }

private:
    const QAbstractItemModel* m_model;
    int m_row;
};
