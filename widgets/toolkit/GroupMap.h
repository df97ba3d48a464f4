#pragma once

// The bookkeeping of GroupListModel: which combined rows belong to which
// source model and where the separators lie. One rows element per group that
// shows rows, exactly one separator between two rows elements, none at the
// ends. GUI thread only.
//
// The row counts are the ones last announced, kept here instead of asked of
// the sources: the removal steps need the count before the source changed,
// and a source being destroyed must not be asked at all.

#include <QtGlobal>

#include <vector>

class QAbstractItemModel;

class GroupMap
{
public:
    struct Element
    {
        enum Kind : qint32 { None = 0, Rows = 1, Separator = 2 };
        Kind kind = None;
        const QAbstractItemModel* model = nullptr; // null for a separator
        qint32 firstRow = 0;
        qint32 groupPosition = -1; // -1 for a separator
    };

    struct ModelData
    {
        const QAbstractItemModel* model = nullptr;
        qint32 rowCount = 0;         // as last announced
        qint32 elementPosition = -1; // -1 while the group shows no rows
    };

    // Combined rows to announce; invalid (both -1) means nothing to announce.
    struct Range
    {
        qint32 first = -1;
        qint32 last = -1;
        bool isValid() const { return first >= 0 && last >= 0; }
        bool operator==(const Range& other) const { return first == other.first && last == other.last; }
    };

    using Elements = std::vector<Element>;
    using Groups = std::vector<ModelData>;

    int groupCount() const { return int(m_groups.size()); }
    int itemCount() const;
    const Elements& elements() const { return m_elements; }
    const Groups& groups() const { return m_groups; }

    // The group table; the caller announces nothing here (a new group shows
    // no rows until insert() gives it its rows).
    void addGroup(int position, const QAbstractItemModel* model);
    void eraseGroup(int position);

    int groupIndex(const QAbstractItemModel* model) const;
    Groups::const_iterator getGroup(const QAbstractItemModel* model) const;
    Elements::const_iterator findInMap(const QAbstractItemModel* model) const;
    Elements::const_iterator findInMap(int groupPosition) const;
    int mapGroupToElement(int groupPosition) const;
    int mapElementToGroup(int elementPosition) const;
    // The rows element of the first group at or after the given one that
    // shows rows, or the end.
    Elements::const_iterator getIsertPlace(const QAbstractItemModel* model) const;
    Elements::const_iterator getIsertPlace(int groupPosition) const;

    // The local row of a combined row and its source through `model`; -1 when
    // no group takes the row. A separator resolves to the group above it with
    // the local row equal to that group's row count.
    int mapToGroup(const QAbstractItemModel*& model, int row) const;
    // The combined row of a local row, -1 when the group shows no rows.
    int mapFromGroup(const QAbstractItemModel* model, int localRow) const;
    Element::Kind getType(int row) const;
    int elementSize(const Element& element) const;

    Range aboutToInsert(const QAbstractItemModel* model, int first, int last) const;
    Range insert(const QAbstractItemModel* model, int first, int last);
    Range aboutToRemove(const QAbstractItemModel* model, int first, int last) const;
    Range remove(const QAbstractItemModel* model, int first, int last);
    Range aboutToClearGroup(const QAbstractItemModel* model) const;
    Range clearGroup(const QAbstractItemModel* model);
    Range aboutToRemoveAll() const;
    Range removeAll();
    void clear();

    // Recomputes the first rows from that element to the end.
    void update(int element = 0);
    // Rebuilds the links between groups and elements in one forward pass.
    void updateLinks();

private:
    enum class RemovalKind { None, SomeRows, OnlyElement, LastElement, WithNextSeparator };
    RemovalKind removalKind(const QAbstractItemModel* model, int first, int last, int* element) const;
    Range removalRange(RemovalKind kind, int element, int first, int last) const;

    Elements m_elements;
    Groups m_groups;
};
