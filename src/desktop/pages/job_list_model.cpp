#include "pages/job_list_model.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>

#include "pages/progress_cell.h"

namespace tw::ui {

QString NaturalSortKey(const QString& text) {
  // A digit run becomes a mark below every printable character, its length without leading
  // zeros and the digits: a longer number then sorts after a shorter one, an equal length by
  // digit. Runs of other characters are case folded. A mark ends each run so that "a" sorts
  // before "a b" and "ab".
  const QString folded = text.toCaseFolded();
  QString key;
  key.reserve(folded.size() + 8);
  qsizetype i = 0;
  while (i < folded.size()) {
    const bool digits = folded[i].isDigit();
    qsizetype end = i;
    while (end < folded.size() && folded[end].isDigit() == digits) ++end;
    if (digits) {
      qsizetype from = i;
      while (from + 1 < end && folded[from] == u'0') ++from;
      key.append(QChar(u'\x01'));
      key.append(QChar(static_cast<char16_t>(0x20 + std::min<qsizetype>(end - from, 0xff00))));
      key.append(QStringView(folded).mid(from, end - from));
    } else {
      key.append(QStringView(folded).mid(i, end - i));
    }
    key.append(QChar(u'\x02'));
    i = end;
  }
  return key;
}

JobListModel::JobListModel(QObject* parent) : QAbstractTableModel(parent) { m_slotRow.fill(-1); }

int JobListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : Count();
}

int JobListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kJobListColumns;
}

QVariant JobListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= Count()) return {};
  const Row& row = m_rows[static_cast<size_t>(index.row())];
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole:
      if (column == 0) return row.name;
      if (column == 1) return row.status;
      return QString();
    case Qt::ToolTipRole:
      // A cell may cut the status short; wherever the pointer rests on the row, all of it.
      return row.status;
    case Qt::AccessibleTextRole:
      // The bar read out by a screen reader as "42%".
      if (column == kProgressColumn) return QStringLiteral("%1%").arg(row.percent);
      return column == 0 ? row.name : row.status;
    case kProgressValueRole:
      if (column == kProgressColumn) return row.percent;
      return {};
    case kProgressMaxRole:
      if (column == kProgressColumn) return 100;
      return {};
    default: return {};
  }
}

QVariant JobListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return QString::number(section + 1);
  switch (section) {
    case 0: return QCoreApplication::translate("MultipleDownPage", "Video");
    case 1: return QCoreApplication::translate("MultipleDownPage", "Status");
    case 2: return QCoreApplication::translate("MultipleDownPage", "Progress");
    default: return {};
  }
}

Qt::ItemFlags JobListModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void JobListModel::Append(std::vector<Row> rows) {
  if (rows.empty()) return;
  const int first = Count();
  beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
  m_rows.reserve(m_rows.size() + rows.size());
  for (Row& row : rows) {
    const int at = Count();
    if (row.id != 0) m_rowOfJob.insert(row.id, at);
    const int slot = row.slot;
    row.slot = kNoSlot;
    m_rows.push_back(std::move(row));
    if (slot != kNoSlot) SetSlot(at, slot);
  }
  if (!m_nameKeys.empty()) m_nameKeys.resize(m_rows.size());
  if (!m_statusKeys.empty()) m_statusKeys.resize(m_rows.size());
  endInsertRows();
}

void JobListModel::Remove(int row) {
  if (row < 0 || row >= Count()) return;
  beginRemoveRows({}, row, row);
  SetSlot(row, kNoSlot);
  m_rowOfJob.remove(m_rows[static_cast<size_t>(row)].id);
  m_rows.erase(m_rows.begin() + row);
  if (static_cast<size_t>(row) < m_nameKeys.size()) m_nameKeys.erase(m_nameKeys.begin() + row);
  if (static_cast<size_t>(row) < m_statusKeys.size())
    m_statusKeys.erase(m_statusKeys.begin() + row);
  Reindex(row);
  endRemoveRows();
}

void JobListModel::Reindex(int from) {
  for (int at = from; at < Count(); ++at) {
    if (const int64_t id = m_rows[static_cast<size_t>(at)].id; id != 0) m_rowOfJob[id] = at;
  }
  for (int slot = 0; slot < MAX_JOBS; ++slot) {
    int& first = m_slotRow[static_cast<size_t>(slot)];
    if (first > from) --first;
  }
}

void JobListModel::SetName(int row, const QString& name) {
  Row& r = m_rows[static_cast<size_t>(row)];
  if (r.name == name) return;
  r.name = name;
  if (static_cast<size_t>(row) < m_nameKeys.size()) m_nameKeys[static_cast<size_t>(row)].clear();
  Changed(row, 0);
}

void JobListModel::SetStatus(int row, const QString& status) {
  Row& r = m_rows[static_cast<size_t>(row)];
  if (r.status == status) return;
  r.status = status;
  if (static_cast<size_t>(row) < m_statusKeys.size())
    m_statusKeys[static_cast<size_t>(row)].clear();
  // The tooltips of the whole row follow the status.
  emit dataChanged(index(row, 0), index(row, kJobListColumns - 1));
}

void JobListModel::SetPercent(int row, int percent) {
  Row& r = m_rows[static_cast<size_t>(row)];
  if (r.percent == percent) return;
  r.percent = percent;
  Changed(row, kProgressColumn);
}

void JobListModel::SetSlot(int row, int slot) {
  Row& r = m_rows[static_cast<size_t>(row)];
  const int old = r.slot;
  if (old == slot) return;
  r.slot = slot;
  if (old >= 0 && old < MAX_JOBS) {
    const size_t s = static_cast<size_t>(old);
    --m_slotCount[s];
    if (m_slotRow[s] == row) {
      m_slotRow[s] = -1;
      // Another row holds the slot too (rare): the first of them.
      for (int at = 0; m_slotCount[s] > 0 && at < Count(); ++at) {
        if (m_rows[static_cast<size_t>(at)].slot == old) {
          m_slotRow[s] = at;
          break;
        }
      }
    }
  }
  if (slot >= 0 && slot < MAX_JOBS) {
    const size_t s = static_cast<size_t>(slot);
    ++m_slotCount[s];
    if (m_slotRow[s] < 0 || row < m_slotRow[s]) m_slotRow[s] = row;
  } else {
    r.slot = kNoSlot;
  }
}

int JobListModel::RowOfSlot(int slot) const {
  return slot >= 0 && slot < MAX_JOBS ? m_slotRow[static_cast<size_t>(slot)] : -1;
}

QString JobListModel::Shared(const QString& text) {
  auto it = m_shared.constFind(text);
  if (it != m_shared.constEnd()) return *it;
  m_shared.insert(text, text);
  return text;
}

const QString& JobListModel::SortKey(int row, int column) const {
  std::vector<QString>& keys = column == 0 ? m_nameKeys : m_statusKeys;
  if (keys.size() != m_rows.size()) keys.resize(m_rows.size());
  QString& key = keys[static_cast<size_t>(row)];
  if (key.isEmpty()) {
    const Row& r = m_rows[static_cast<size_t>(row)];
    // Never empty once made (the run mark), so an empty key means "not made".
    key = NaturalSortKey(column == 0 ? r.name : r.status) + QChar(u'\x02');
  }
  return key;
}

void JobListModel::Changed(int row, int column) {
  emit dataChanged(index(row, column), index(row, column));
}

JobListOrder::JobListOrder(JobListModel* model, QObject* parent)
    : QAbstractProxyModel(parent), m_model(model) {
  QAbstractProxyModel::setSourceModel(model);
  connect(model, &QAbstractItemModel::rowsInserted, this, &JobListOrder::OnInserted);
  connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &JobListOrder::OnAboutToRemove);
  connect(model, &QAbstractItemModel::rowsRemoved, this, &JobListOrder::OnRemoved);
  connect(model, &QAbstractItemModel::dataChanged, this, &JobListOrder::OnChanged);
  connect(model, &QAbstractItemModel::modelReset, this, &JobListOrder::OnReset);
  OnReset();
}

QModelIndex JobListOrder::index(int row, int column, const QModelIndex& parent) const {
  if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= kJobListColumns)
    return {};
  return createIndex(row, column);
}

QModelIndex JobListOrder::parent(const QModelIndex&) const { return {}; }

int JobListOrder::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(m_shown.size());
}

int JobListOrder::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kJobListColumns;
}

QModelIndex JobListOrder::mapToSource(const QModelIndex& proxy) const {
  if (!proxy.isValid() || proxy.row() >= rowCount()) return {};
  return m_model->index(m_shown[static_cast<size_t>(proxy.row())], proxy.column());
}

QModelIndex JobListOrder::mapFromSource(const QModelIndex& source) const {
  if (!source.isValid() || static_cast<size_t>(source.row()) >= m_shownOf.size()) return {};
  const int shown = m_shownOf[static_cast<size_t>(source.row())];
  return shown < 0 ? QModelIndex() : createIndex(shown, source.column());
}

QVariant JobListOrder::headerData(int section, Qt::Orientation orientation, int role) const {
  // A row's number is its place in the order the rows came in, whatever order they show in.
  if (orientation == Qt::Vertical && role == Qt::DisplayRole) {
    if (section < 0 || section >= rowCount()) return {};
    return QString::number(m_shown[static_cast<size_t>(section)] + 1);
  }
  return m_model->headerData(section, orientation, role);
}

bool JobListOrder::Accepts(int sourceRow) const {
  if (m_filter.isEmpty()) return true;
  const JobListModel::Row& row = m_model->At(sourceRow);
  return row.name.contains(m_filter, Qt::CaseInsensitive) ||
         row.status.contains(m_filter, Qt::CaseInsensitive);
}

void JobListOrder::Rebuild() {
  const size_t count = m_order.size();
  m_placeOf.assign(count, 0);
  m_shownOf.assign(count, -1);
  for (size_t place = 0; place < count; ++place)
    m_placeOf[static_cast<size_t>(m_order[place])] = static_cast<int>(place);
  for (size_t shown = 0; shown < m_shown.size(); ++shown)
    m_shownOf[static_cast<size_t>(m_shown[shown])] = static_cast<int>(shown);
}

void JobListOrder::OnReset() {
  beginResetModel();
  m_order.resize(static_cast<size_t>(m_model->Count()));
  std::iota(m_order.begin(), m_order.end(), 0);
  m_shown.clear();
  for (int row : m_order) {
    if (Accepts(row)) m_shown.push_back(row);
  }
  Rebuild();
  endResetModel();
}

void JobListOrder::OnInserted(const QModelIndex&, int first, int last) {
  // The model only ever appends: the new rows are the newest and join at the end.
  std::vector<int> accepted;
  for (int row = first; row <= last; ++row) {
    m_order.push_back(row);
    m_placeOf.push_back(static_cast<int>(m_order.size()) - 1);
    m_shownOf.push_back(-1);
    if (Accepts(row)) accepted.push_back(row);
  }
  if (accepted.empty()) return;
  const int from = rowCount();
  beginInsertRows({}, from, from + static_cast<int>(accepted.size()) - 1);
  for (int row : accepted) {
    m_shownOf[static_cast<size_t>(row)] = static_cast<int>(m_shown.size());
    m_shown.push_back(row);
  }
  endInsertRows();
}

void JobListOrder::OnAboutToRemove(const QModelIndex&, int first, int last) {
  for (int row = last; row >= first; --row) {
    const int shown = ShownRowOf(row);
    if (shown >= 0) {
      beginRemoveRows({}, shown, shown);
      m_shown.erase(m_shown.begin() + shown);
      for (size_t at = static_cast<size_t>(shown); at < m_shown.size(); ++at)
        m_shownOf[static_cast<size_t>(m_shown[at])] = static_cast<int>(at);
      m_shownOf[static_cast<size_t>(row)] = -1;
      endRemoveRows();
    }
  }
}

void JobListOrder::OnRemoved(const QModelIndex&, int first, int last) {
  const int gone = last - first + 1;
  auto shift = [&](std::vector<int>& rows) {
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [&](int row) { return row >= first && row <= last; }),
               rows.end());
    for (int& row : rows) {
      if (row > last) row -= gone;
    }
  };
  shift(m_order);
  shift(m_shown);
  Rebuild();
}

void JobListOrder::OnChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight) {
  for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
    const int shown = ShownRowOf(row);
    const bool accepted = Accepts(row);
    if (shown >= 0 && !accepted) {
      beginRemoveRows({}, shown, shown);
      m_shown.erase(m_shown.begin() + shown);
      Rebuild();
      endRemoveRows();
    } else if (shown < 0 && accepted) {
      // Back at its place in the sorted list, among the rows the filter shows.
      const int place = PlaceOf(row);
      const auto at = std::lower_bound(m_shown.begin(), m_shown.end(), place,
                                       [&](int shownRow, int p) { return PlaceOf(shownRow) < p; });
      const int pos = static_cast<int>(at - m_shown.begin());
      beginInsertRows({}, pos, pos);
      m_shown.insert(at, row);
      Rebuild();
      endInsertRows();
    } else if (shown >= 0) {
      emit dataChanged(createIndex(shown, topLeft.column()),
                       createIndex(shown, bottomRight.column()));
    }
  }
}

void JobListOrder::sort(int column, Qt::SortOrder order) {
  if (column < 0 || column >= kJobListColumns) return;
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  const QModelIndexList before = persistentIndexList();
  std::vector<int> sources;
  sources.reserve(static_cast<size_t>(before.size()));
  for (const QModelIndex& index : before)
    sources.push_back(m_shown[static_cast<size_t>(index.row())]);

  const bool descending = order == Qt::DescendingOrder;
  if (column == kProgressColumn) {
    std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
      const int pa = m_model->At(a).percent;
      const int pb = m_model->At(b).percent;
      return descending ? pb < pa : pa < pb;
    });
  } else {
    // The keys first, once each: the comparisons then only read them.
    for (int row : m_order) m_model->SortKey(row, column);
    std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
      int order = m_model->SortKey(a, column).compare(m_model->SortKey(b, column));
      if (order == 0) {
        // Equal to a reader: a fixed order all the same, so a sort shows the same rows the
        // same way.
        const JobListModel::Row& ra = m_model->At(a);
        const JobListModel::Row& rb = m_model->At(b);
        order = column == 0 ? ra.name.compare(rb.name) : ra.status.compare(rb.status);
      }
      return descending ? order > 0 : order < 0;
    });
  }
  m_shown.clear();
  for (int row : m_order) {
    if (Accepts(row)) m_shown.push_back(row);
  }
  Rebuild();

  QModelIndexList after;
  after.reserve(before.size());
  for (size_t i = 0; i < sources.size(); ++i) {
    const int shown = m_shownOf[static_cast<size_t>(sources[i])];
    after.push_back(createIndex(shown, before[static_cast<qsizetype>(i)].column()));
  }
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void JobListOrder::SetFilter(const QString& text) {
  if (text == m_filter) return;
  emit layoutAboutToBeChanged();
  const QModelIndexList before = persistentIndexList();
  std::vector<int> sources;
  sources.reserve(static_cast<size_t>(before.size()));
  for (const QModelIndex& index : before)
    sources.push_back(m_shown[static_cast<size_t>(index.row())]);
  m_filter = text;
  m_shown.clear();
  for (int row : m_order) {
    if (Accepts(row)) m_shown.push_back(row);
  }
  m_shownOf.assign(m_order.size(), -1);
  for (size_t shown = 0; shown < m_shown.size(); ++shown)
    m_shownOf[static_cast<size_t>(m_shown[shown])] = static_cast<int>(shown);
  QModelIndexList after;
  after.reserve(before.size());
  for (size_t i = 0; i < sources.size(); ++i) {
    const int shown = m_shownOf[static_cast<size_t>(sources[i])];
    after.push_back(shown < 0 ? QModelIndex()
                              : createIndex(shown, before[static_cast<qsizetype>(i)].column()));
  }
  changePersistentIndexList(before, after);
  emit layoutChanged();
}

}  // namespace tw::ui
