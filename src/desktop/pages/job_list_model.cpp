#include "pages/job_list_model.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <numeric>

#include "pages/progress_cell.h"

namespace tw::ui {

namespace {

// A text as its reading order sees it: each code unit case folded. Plain ASCII is read straight
// from the row's bytes; anything else is folded once into a string of its own.
struct AsciiText {
  const char* bytes;
  qsizetype length;
  qsizetype size() const { return length; }
  char16_t at(qsizetype i) const {
    const char c = bytes[i];
    return static_cast<char16_t>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
  }
};

struct FoldedText {
  QString folded;
  qsizetype size() const { return folded.size(); }
  char16_t at(qsizetype i) const { return folded[i].unicode(); }
};

bool IsDigit(char16_t c) { return c < 0x80 ? c >= u'0' && c <= u'9' : QChar(c).isDigit(); }

// The key two texts are ordered by, one code unit at a time, without making it: a run of digits
// is a mark below every printable character, its length without leading zeros and the digits
// (a longer number sorts after a shorter one); another run is its folded text. A mark ends each
// run, so that "a" sorts before "a b" and "ab", and one more ends the key.
template <typename Text>
class KeyStream {
 public:
  explicit KeyStream(const Text& text) : m_text(text) {}

  bool Next(char16_t& c) {
    for (;;) {
      switch (m_phase) {
        case Phase::kRun: {
          if (m_at >= m_text.size()) {
            m_phase = Phase::kDone;
            c = u'\x02';
            return true;
          }
          const bool digits = IsDigit(m_text.at(m_at));
          m_end = m_at;
          while (m_end < m_text.size() && IsDigit(m_text.at(m_end)) == digits) ++m_end;
          if (digits) {
            while (m_at + 1 < m_end && m_text.at(m_at) == u'0') ++m_at;
            m_phase = Phase::kLength;
            c = u'\x01';
          } else {
            m_phase = Phase::kBody;
            continue;
          }
          return true;
        }
        case Phase::kLength:
          m_phase = Phase::kBody;
          c = static_cast<char16_t>(0x20 + std::min<qsizetype>(m_end - m_at, 0xff00));
          return true;
        case Phase::kBody:
          if (m_at < m_end) {
            c = m_text.at(m_at++);
          } else {
            m_phase = Phase::kRun;
            c = u'\x02';
          }
          return true;
        case Phase::kDone: return false;
      }
    }
  }

 private:
  enum class Phase { kRun, kLength, kBody, kDone };
  const Text& m_text;
  qsizetype m_at = 0;
  qsizetype m_end = 0;
  Phase m_phase = Phase::kRun;
};

template <typename A, typename B>
int CompareKeys(const A& a, const B& b) {
  KeyStream<A> left(a);
  KeyStream<B> right(b);
  for (;;) {
    char16_t ca = 0, cb = 0;
    const bool more = left.Next(ca);
    const bool moreRight = right.Next(cb);
    if (!more || !moreRight) return static_cast<int>(more) - static_cast<int>(moreRight);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
}

bool IsAscii(const QByteArray& bytes) {
  for (char c : bytes) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// Whether `haystack` holds the lowercase ASCII `needle` in any case.
bool HoldsAscii(const char* haystack, size_t length, const QByteArray& needle) {
  const size_t n = static_cast<size_t>(needle.size());
  if (n == 0) return true;
  if (n > length) return false;
  const char first = needle[0];
  const char firstUpper = first >= 'a' && first <= 'z' ? static_cast<char>(first - 32) : first;
  for (size_t i = 0; i + n <= length; ++i) {
    if (haystack[i] != first && haystack[i] != firstUpper) continue;
    size_t k = 1;
    for (; k < n; ++k) {
      char c = haystack[i + k];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
      if (c != needle[static_cast<qsizetype>(k)]) break;
    }
    if (k == n) return true;
  }
  return false;
}

}  // namespace

int NaturalCompare(const QString& a, const QString& b) {
  int order = CompareKeys(FoldedText{a.toCaseFolded()}, FoldedText{b.toCaseFolded()});
  return order != 0 ? order : a.compare(b);
}

JobListModel::JobListModel(QObject* parent) : QAbstractTableModel(parent) {
  m_slotRow.fill(-1);
  m_texts.emplace_back();
  m_textUses.push_back(0);
  m_textEntry.insert(QString(), 0);
}

int JobListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : Count();
}

int JobListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kJobListColumns;
}

QString JobListModel::Name(int row) const {
  const Record& r = m_rows[static_cast<size_t>(row)];
  return QString::fromUtf8(m_names.data() + r.nameAt, static_cast<qsizetype>(r.nameLength));
}

JobListModel::Row JobListModel::At(int row) const {
  Row out;
  out.id = Id(row);
  out.name = Name(row);
  out.status = Status(row);
  out.slot = Slot(row);
  out.percent = Percent(row);
  return out;
}

QVariant JobListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= Count()) return {};
  const int row = index.row();
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole:
      if (column == 0) return Name(row);
      if (column == 1) return Status(row);
      return QString();
    case Qt::ToolTipRole:
      // A cell may cut the status short; wherever the pointer rests on the row, all of it.
      return Status(row);
    case Qt::AccessibleTextRole:
      // The bar read out by a screen reader as "42%".
      if (column == kProgressColumn) return QStringLiteral("%1%").arg(Percent(row));
      return column == 0 ? Name(row) : Status(row);
    case kProgressValueRole:
      if (column == kProgressColumn) return Percent(row);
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

uint32_t JobListModel::Intern(const QString& text) {
  auto it = m_textEntry.constFind(text);
  if (it != m_textEntry.constEnd()) {
    ++m_textUses[*it];
    return *it;
  }
  uint32_t entry = 0;
  if (!m_freeTexts.empty()) {
    entry = m_freeTexts.back();
    m_freeTexts.pop_back();
    m_texts[entry] = text;
    m_textUses[entry] = 1;
  } else {
    entry = static_cast<uint32_t>(m_texts.size());
    m_texts.push_back(text);
    m_textUses.push_back(1);
  }
  m_textEntry.insert(text, entry);
  return entry;
}

void JobListModel::Release(uint32_t entry) {
  // The empty text stays; another goes once no row shows it (a running job's many texts).
  if (entry == 0 || --m_textUses[entry] > 0) return;
  m_textEntry.remove(m_texts[entry]);
  m_texts[entry] = QString();
  m_freeTexts.push_back(entry);
}

void JobListModel::StoreName(Record& record, const QString& name) {
  QByteArray bytes = name.toUtf8();
  // No row shows 64 KiB of a name: a longer one is cut, at the start of a character.
  constexpr qsizetype kLongest = 0xffff;
  if (bytes.size() > kLongest) {
    qsizetype cut = kLongest;
    while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xc0) == 0x80) --cut;
    bytes.truncate(cut);
  }
  record.nameAt = static_cast<uint32_t>(m_names.size());
  record.nameLength = static_cast<uint16_t>(bytes.size());
  record.ascii = IsAscii(bytes) ? 1 : 0;
  m_names.append(bytes.constData(), static_cast<size_t>(bytes.size()));
}

bool JobListModel::SameName(int a, int b) const {
  const Record& ra = m_rows[static_cast<size_t>(a)];
  const Record& rb = m_rows[static_cast<size_t>(b)];
  return ra.nameLength == rb.nameLength &&
         std::memcmp(m_names.data() + ra.nameAt, m_names.data() + rb.nameAt, ra.nameLength) == 0;
}

bool JobListModel::NameLess(uint32_t a, uint32_t b) const {
  const Record& ra = m_rows[a];
  const Record& rb = m_rows[b];
  int order = 0;
  if (ra.ascii && rb.ascii) {
    const char* pa = m_names.data() + ra.nameAt;
    const char* pb = m_names.data() + rb.nameAt;
    const uint32_t n = std::min<uint32_t>(ra.nameLength, rb.nameLength);
    // The same letters in any case up to the first digit or difference make the same key: the
    // keys are compared from there (a key begun there goes on as the whole text's does).
    // Equal bytes first, eight at a time, then back to the start of a run of digits they end
    // in; from there letters that differ only in case.
    uint32_t same = 0;
    while (same + 8 <= n) {
      uint64_t wa = 0, wb = 0;
      std::memcpy(&wa, pa + same, 8);
      std::memcpy(&wb, pb + same, 8);
      if (wa != wb) break;
      same += 8;
    }
    while (same < n && pa[same] == pb[same]) ++same;
    while (same > 0 && IsDigit(static_cast<char16_t>(pa[same - 1]))) --same;
    while (same < n) {
      const char16_t ca = AsciiText{pa + same, 1}.at(0);
      if (ca != AsciiText{pb + same, 1}.at(0) || IsDigit(ca)) break;
      ++same;
    }
    const AsciiText ta{pa + same, static_cast<qsizetype>(ra.nameLength - same)};
    const AsciiText tb{pb + same, static_cast<qsizetype>(rb.nameLength - same)};
    order = CompareKeys(ta, tb);
    if (order == 0) {
      // Plain ASCII: its bytes compare as its code units do.
      order = std::memcmp(pa, pb, n);
      if (order == 0) order = static_cast<int>(ra.nameLength) - static_cast<int>(rb.nameLength);
    }
  } else {
    order = NaturalCompare(Name(static_cast<int>(a)), Name(static_cast<int>(b)));
  }
  // The same name: by arrival.
  return order != 0 ? order < 0 : a < b;
}

void JobListModel::PlaceInNameOrder(uint32_t row) {
  const auto at = std::lower_bound(m_nameOrder.begin(), m_nameOrder.end(), row,
                                   [this](uint32_t a, uint32_t b) { return NameLess(a, b); });
  m_nameOrder.insert(at, row);
}

void JobListModel::Append(std::vector<Row> rows) {
  if (rows.empty()) return;
  const int first = Count();
  beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
  int64_t lastId = 0;
  for (auto it = m_rows.rbegin(); it != m_rows.rend() && lastId == 0; ++it) {
    if (it->id() > 0) lastId = it->id();
  }
  for (Row& row : rows) {
    const int at = Count();
    Record record;
    record.SetId(row.id);
    StoreName(record, row.name);
    record.status = Intern(row.status);
    record.percent = static_cast<uint8_t>(std::clamp(row.percent, 0, 100));
    if (row.id < 0 || (row.id > 0 && row.id <= lastId)) m_bIdsRise = false;
    if (row.id > 0) lastId = row.id;
    m_rows.push_back(record);
    if (row.slot != kNoSlot) SetSlot(at, row.slot);
  }
  // The new rows in name order, then merged into the order of the rows before them: a step of a
  // long history costs its own rows' sort and one pass over the rest.
  std::vector<uint32_t> added(rows.size());
  std::iota(added.begin(), added.end(), static_cast<uint32_t>(first));
  auto less = [this](uint32_t a, uint32_t b) { return NameLess(a, b); };
  std::sort(added.begin(), added.end(), less);
  if (m_nameOrder.empty()) {
    m_nameOrder = std::move(added);
  } else {
    // Each new row's place is found by galloping from the last one's: a few comparisons a row,
    // not one per row already in.
    const std::vector<uint32_t>& old = m_nameOrder;
    const size_t n = old.size();
    std::vector<uint32_t> merged;
    merged.reserve(n + added.size());
    size_t from = 0;
    for (uint32_t row : added) {
      size_t lo = from, bound = from, step = 1;
      while (bound < n && !less(row, old[bound])) {
        lo = bound + 1;
        bound = lo + step;
        step *= 2;
      }
      const auto at = std::upper_bound(
          old.begin() + static_cast<std::ptrdiff_t>(lo),
          old.begin() + static_cast<std::ptrdiff_t>(std::min(bound, n)), row, less);
      merged.insert(merged.end(), old.begin() + static_cast<std::ptrdiff_t>(from), at);
      merged.push_back(row);
      from = static_cast<size_t>(at - old.begin());
    }
    merged.insert(merged.end(), old.begin() + static_cast<std::ptrdiff_t>(from), old.end());
    m_nameOrder = std::move(merged);
  }
  endInsertRows();
}

void JobListModel::Remove(int row) {
  if (row < 0 || row >= Count()) return;
  beginRemoveRows({}, row, row);
  SetSlot(row, kNoSlot);
  Release(m_rows[static_cast<size_t>(row)].status);
  m_rows.erase(m_rows.begin() + row);
  const uint32_t gone = static_cast<uint32_t>(row);
  m_nameOrder.erase(std::find(m_nameOrder.begin(), m_nameOrder.end(), gone));
  for (uint32_t& at : m_nameOrder) {
    if (at > gone) --at;
  }
  for (int slot = 0; slot < MAX_JOBS; ++slot) {
    int& firstRow = m_slotRow[static_cast<size_t>(slot)];
    if (firstRow > row) --firstRow;
  }
  endRemoveRows();
}

int JobListModel::RowOfJob(int64_t id) const {
  if (id == 0) return -1;
  const int count = Count();
  if (!m_bIdsRise || id < 0) {
    // Newest first: the jobs that change are the recent ones.
    for (int row = count - 1; row >= 0; --row) {
      if (m_rows[static_cast<size_t>(row)].id() == id) return row;
    }
    return -1;
  }
  // The list's ids rise row by row: halved each step, past the few rows of no list job.
  int lo = 0, hi = count, best = -1;
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    int at = mid;
    while (at < hi && m_rows[static_cast<size_t>(at)].id() <= 0) ++at;
    if (at == hi) {
      hi = mid;
    } else if (m_rows[static_cast<size_t>(at)].id() < id) {
      lo = at + 1;
    } else {
      best = at;
      hi = mid;
    }
  }
  return best >= 0 && m_rows[static_cast<size_t>(best)].id() == id ? best : -1;
}

void JobListModel::SetName(int row, const QString& name) {
  if (Name(row) == name) return;
  const uint32_t at = static_cast<uint32_t>(row);
  m_nameOrder.erase(std::find(m_nameOrder.begin(), m_nameOrder.end(), at));
  // The old bytes stay behind in the text: a name changes once or twice a job.
  StoreName(m_rows[static_cast<size_t>(row)], name);
  PlaceInNameOrder(at);
  Changed(row, 0);
}

void JobListModel::SetStatus(int row, const QString& status) {
  Record& r = m_rows[static_cast<size_t>(row)];
  if (m_texts[r.status] == status) return;
  const uint32_t entry = Intern(status);
  Release(r.status);
  r.status = entry;
  // The tooltips of the whole row follow the status.
  emit dataChanged(index(row, 0), index(row, kJobListColumns - 1));
}

void JobListModel::SetPercent(int row, int percent) {
  Record& r = m_rows[static_cast<size_t>(row)];
  const auto value = static_cast<uint8_t>(std::clamp(percent, 0, 100));
  if (r.percent == value) return;
  r.percent = value;
  Changed(row, kProgressColumn);
}

void JobListModel::SetSlot(int row, int slot) {
  Record& r = m_rows[static_cast<size_t>(row)];
  const int old = r.slot;
  if (old == slot) return;
  r.slot = static_cast<int8_t>(slot >= 0 && slot < MAX_JOBS ? slot : kNoSlot);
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
  }
}

int JobListModel::RowOfSlot(int slot) const {
  return slot >= 0 && slot < MAX_JOBS ? m_slotRow[static_cast<size_t>(slot)] : -1;
}

std::vector<uint32_t> JobListModel::StatusRanks() const {
  // A few dozen texts at most (the running jobs' and one per kind of end), however long the list.
  std::vector<uint32_t> entries(m_texts.size());
  std::iota(entries.begin(), entries.end(), 0u);
  std::stable_sort(entries.begin(), entries.end(), [this](uint32_t a, uint32_t b) {
    return NaturalCompare(m_texts[a], m_texts[b]) < 0;
  });
  std::vector<uint32_t> ranks(m_texts.size());
  for (size_t place = 0; place < entries.size(); ++place)
    ranks[entries[place]] = static_cast<uint32_t>(place);
  return ranks;
}

bool JobListModel::NameHolds(int row, const QString& needle, const QByteArray& asciiNeedle) const {
  const Record& r = m_rows[static_cast<size_t>(row)];
  if (r.ascii && !asciiNeedle.isEmpty())
    return HoldsAscii(m_names.data() + r.nameAt, r.nameLength, asciiNeedle);
  return Name(row).contains(needle, Qt::CaseInsensitive);
}

void JobListModel::Compact() {
  m_rows.shrink_to_fit();
  m_names.shrink_to_fit();
  m_nameOrder.shrink_to_fit();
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
  return parent.isValid() ? 0 : static_cast<int>(ShownCount());
}

int JobListOrder::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kJobListColumns;
}

int JobListOrder::ShownRowOf(int sourceRow) const {
  if (sourceRow < 0 || static_cast<size_t>(sourceRow) >= m_placeOf.size()) return -1;
  const int place = m_placeOf[static_cast<size_t>(sourceRow)];
  if (m_filter.isEmpty()) return place;
  // The shown rows keep the order's order: found by halving.
  const auto at = std::lower_bound(m_shown.begin(), m_shown.end(), place,
                                   [this](int row, int p) { return PlaceOf(row) < p; });
  return at != m_shown.end() && *at == sourceRow ? static_cast<int>(at - m_shown.begin()) : -1;
}

QModelIndex JobListOrder::mapToSource(const QModelIndex& proxy) const {
  if (!proxy.isValid() || proxy.row() >= rowCount()) return {};
  return m_model->index(ShownAt(static_cast<size_t>(proxy.row())), proxy.column());
}

QModelIndex JobListOrder::mapFromSource(const QModelIndex& source) const {
  if (!source.isValid()) return {};
  const int shown = ShownRowOf(source.row());
  return shown < 0 ? QModelIndex() : createIndex(shown, source.column());
}

QVariant JobListOrder::headerData(int section, Qt::Orientation orientation, int role) const {
  // A row's number is its place in the order the rows came in, whatever order they show in.
  if (orientation == Qt::Vertical && role == Qt::DisplayRole) {
    if (section < 0 || section >= rowCount()) return {};
    return QString::number(ShownAt(static_cast<size_t>(section)) + 1);
  }
  return m_model->headerData(section, orientation, role);
}

bool JobListOrder::Accepts(int sourceRow) const {
  if (m_filter.isEmpty()) return true;
  const uint32_t status = m_model->StatusOf(sourceRow);
  if (status < m_statusHolds.size() ? m_statusHolds[status] != 0
                                    : m_model->Text(status).contains(m_filter, Qt::CaseInsensitive))
    return true;
  return m_model->NameHolds(sourceRow, m_filter, m_asciiFilter);
}

void JobListOrder::PrepareFilter() {
  // Each status text is looked at once, not once per row that shows it.
  m_statusHolds.assign(m_model->TextCount(), 0);
  if (m_filter.isEmpty()) return;
  for (uint32_t entry = 0; entry < m_statusHolds.size(); ++entry)
    m_statusHolds[entry] = m_model->Text(entry).contains(m_filter, Qt::CaseInsensitive) ? 1 : 0;
}

void JobListOrder::FilterOrder() {
  m_shown.clear();
  if (m_filter.isEmpty()) {
    m_shown.shrink_to_fit();  // every row shows: the order is the shown list
    return;
  }
  PrepareFilter();
  for (int row : m_order) {
    if (Accepts(row)) m_shown.push_back(row);
  }
  m_statusHolds.clear();
}

void JobListOrder::Rebuild() {
  m_placeOf.assign(m_order.size(), 0);
  for (size_t place = 0; place < m_order.size(); ++place)
    m_placeOf[static_cast<size_t>(m_order[place])] = static_cast<int>(place);
}

void JobListOrder::Compact() {
  m_order.shrink_to_fit();
  m_shown.shrink_to_fit();
  m_placeOf.shrink_to_fit();
}

void JobListOrder::OnReset() {
  beginResetModel();
  m_order.resize(static_cast<size_t>(m_model->Count()));
  std::iota(m_order.begin(), m_order.end(), 0);
  Rebuild();
  FilterOrder();
  endResetModel();
}

void JobListOrder::OnInserted(const QModelIndex&, int first, int last) {
  // The model only ever appends: the new rows are the newest and join at the end.
  std::vector<int> accepted;
  if (last - first > 16) PrepareFilter();
  for (int row = first; row <= last; ++row) {
    if (Accepts(row)) accepted.push_back(row);
  }
  m_statusHolds.clear();
  const int from = rowCount();
  if (!accepted.empty()) beginInsertRows({}, from, from + static_cast<int>(accepted.size()) - 1);
  for (int row = first; row <= last; ++row) {
    m_order.push_back(row);
    m_placeOf.push_back(static_cast<int>(m_order.size()) - 1);
  }
  if (!m_filter.isEmpty()) m_shown.insert(m_shown.end(), accepted.begin(), accepted.end());
  if (!accepted.empty()) endInsertRows();
}

void JobListOrder::OnAboutToRemove(const QModelIndex&, int first, int last) {
  for (int row = last; row >= first; --row) {
    const int shown = ShownRowOf(row);
    if (shown < 0) continue;
    beginRemoveRows({}, shown, shown);
    if (m_filter.isEmpty()) {
      // The order is the shown list: the row leaves it now, the rows after it move up.
      m_order.erase(m_order.begin() + shown);
      for (size_t place = static_cast<size_t>(shown); place < m_order.size(); ++place)
        m_placeOf[static_cast<size_t>(m_order[place])] = static_cast<int>(place);
      m_placeOf[static_cast<size_t>(row)] = -1;
    } else {
      m_shown.erase(m_shown.begin() + shown);
    }
    endRemoveRows();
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
      endRemoveRows();
    } else if (shown < 0 && accepted) {
      // Back at its place in the sorted list, among the rows the filter shows.
      const int place = PlaceOf(row);
      const auto at = std::lower_bound(m_shown.begin(), m_shown.end(), place,
                                       [&](int shownRow, int p) { return PlaceOf(shownRow) < p; });
      const int pos = static_cast<int>(at - m_shown.begin());
      beginInsertRows({}, pos, pos);
      m_shown.insert(at, row);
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
    sources.push_back(ShownAt(static_cast<size_t>(index.row())));

  // No comparison sort here: the model keeps its rows in name order as they come in, and the
  // status and progress columns take few values. Rows a sort finds equal keep the order they
  // had before it, so a sort shows the same rows the same way.
  const bool descending = order == Qt::DescendingOrder;
  const size_t count = m_order.size();
  if (column == 0) {
    const std::vector<uint32_t>& names = m_model->NameOrder();
    std::vector<int> sorted(count);
    for (size_t i = 0; i < count; ++i)
      sorted[i] = static_cast<int>(descending ? names[count - 1 - i] : names[i]);
    for (size_t from = 0; from < count;) {
      size_t to = from + 1;
      while (to < count && m_model->SameName(sorted[from], sorted[to])) ++to;
      if (to - from > 1) {
        std::sort(sorted.begin() + static_cast<std::ptrdiff_t>(from),
                  sorted.begin() + static_cast<std::ptrdiff_t>(to),
                  [this](int a, int b) { return PlaceOf(a) < PlaceOf(b); });
      }
      from = to;
    }
    m_order = std::move(sorted);
  } else {
    // A counting sort over the present order: stable by its nature.
    std::vector<uint32_t> ranks;
    if (column == 1) ranks = m_model->StatusRanks();
    const size_t buckets = column == 1 ? ranks.size() : 101;
    auto bucketOf = [&](int row) {
      const size_t rank =
          column == 1 ? ranks[m_model->StatusOf(row)] : static_cast<size_t>(m_model->Percent(row));
      return descending ? buckets - 1 - rank : rank;
    };
    std::vector<size_t> starts(buckets + 1, 0);
    for (int row : m_order) ++starts[bucketOf(row) + 1];
    for (size_t b = 1; b <= buckets; ++b) starts[b] += starts[b - 1];
    std::vector<int> sorted(count);
    for (int row : m_order) sorted[starts[bucketOf(row)]++] = row;
    m_order = std::move(sorted);
  }
  Rebuild();
  FilterOrder();

  QModelIndexList after;
  after.reserve(before.size());
  for (size_t i = 0; i < sources.size(); ++i) {
    const int shown = ShownRowOf(sources[i]);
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
    sources.push_back(ShownAt(static_cast<size_t>(index.row())));
  m_filter = text;
  m_asciiFilter.clear();
  if (const QByteArray bytes = text.toCaseFolded().toUtf8(); IsAscii(bytes)) m_asciiFilter = bytes;
  FilterOrder();
  QModelIndexList after;
  after.reserve(before.size());
  for (size_t i = 0; i < sources.size(); ++i) {
    const int shown = ShownRowOf(sources[i]);
    after.push_back(shown < 0 ? QModelIndex()
                              : createIndex(shown, before[static_cast<qsizetype>(i)].column()));
  }
  changePersistentIndexList(before, after);
  emit layoutChanged();
}

}  // namespace tw::ui
