#pragma once
// The rows of the "Multiple" tab as a model, and the order the list shows them in.
//
// JobListModel holds one small record per row in the order the rows came in: the job's id in
// the download list (0 for a row of no list job), the slot it runs in, its name, its latest
// status and percent. A row costs 20 bytes and its name's UTF-8 bytes; status texts are
// shared, one counted entry per text. A job's row is found by halving (the list's ids rise row
// by row) and a slot's running row through a table, not by walking the rows.
//
// JobListOrder sits between the model and the view: it sorts (by a column, once, as a person
// reads: numbers by value, letters in any case) and filters (name or status holding a text).
// Its order holds every row, the filter's rows too, so the page can speak of a row's place in
// the sorted list whether or not the filter shows it; rows added later join at the end, as the
// newest. The rows' numbers in the vertical header stay those of their arrival.

#include <QAbstractProxyModel>
#include <QAbstractTableModel>
#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/job_params.h"

namespace tw::ui {

inline constexpr int kJobListColumns = 3;
inline constexpr int kProgressColumn = 2;
inline constexpr int kNoSlot = -1;  // a row no running job writes

class JobListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // A row as it is handed in and read back.
  struct Row {
    int64_t id = 0;  // the list's id of the row's job; 0 = not in the list
    QString name;
    QString status;  // also the tooltip of every cell of the row
    int slot = kNoSlot;
    int percent = 0;
  };

  explicit JobListModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // Appends rows at the end in one change of the row count.
  void Append(std::vector<Row> rows);
  void Remove(int row);
  // Gives back the room kept for rows to come (after a long history is in).
  void Compact();
  int Count() const { return static_cast<int>(m_rows.size()); }
  Row At(int row) const;
  int64_t Id(int row) const { return m_rows[static_cast<size_t>(row)].id(); }
  int Slot(int row) const { return m_rows[static_cast<size_t>(row)].slot; }
  int Percent(int row) const { return m_rows[static_cast<size_t>(row)].percent; }
  QString Name(int row) const;
  const QString& Status(int row) const { return m_texts[StatusOf(row)]; }

  void SetName(int row, const QString& name);
  void SetStatus(int row, const QString& status);
  void SetPercent(int row, int percent);
  void SetSlot(int row, int slot);

  // The row of the job with `id`, -1 when it has none.
  int RowOfJob(int64_t id) const;
  // The first row tied to `slot`, -1 when none is.
  int RowOfSlot(int slot) const;

  // What the order sorts and filters by. Every row in name order (as a person reads: case
  // folded, runs of digits by value; rows of the same name by arrival), kept as rows come in.
  const std::vector<uint32_t>& NameOrder() const { return m_nameOrder; }
  bool SameName(int a, int b) const;
  // The status texts: each row's entry, and each entry's place among them in reading order.
  uint32_t StatusOf(int row) const { return m_rows[static_cast<size_t>(row)].status; }
  std::vector<uint32_t> StatusRanks() const;
  size_t TextCount() const { return m_texts.size(); }
  const QString& Text(uint32_t entry) const { return m_texts[entry]; }
  // Whether the row's name holds `needle` in any case (`asciiNeedle`: its folded bytes when it
  // is plain ASCII, else empty).
  bool NameHolds(int row, const QString& needle, const QByteArray& asciiNeedle) const;

 private:
  // One row as kept: a few dozen bytes, its name in one text shared by all rows, its status an
  // entry of the texts every row shares.
  struct Record {
    // The job's id in halves, so that the record packs into 20 bytes.
    uint32_t idLow = 0;
    int32_t idHigh = 0;
    uint32_t nameAt = 0;  // the name's UTF-8 bytes in m_names
    uint32_t status = 0;  // entry of m_texts
    uint16_t nameLength = 0;
    int8_t slot = kNoSlot;
    uint8_t percent : 7 = 0;
    uint8_t ascii : 1 = 1;  // the name is plain ASCII

    int64_t id() const {
      return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(idHigh)) << 32) |
                                  idLow);
    }
    void SetId(int64_t id) {
      idLow = static_cast<uint32_t>(static_cast<uint64_t>(id));
      idHigh = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(id) >> 32));
    }
  };
  static_assert(sizeof(Record) == 20);

  void Changed(int row, int column);
  void StoreName(Record& record, const QString& name);
  uint32_t Intern(const QString& text);
  void Release(uint32_t entry);
  bool NameLess(uint32_t a, uint32_t b) const;
  void PlaceInNameOrder(uint32_t row);

  std::vector<Record> m_rows;
  std::string m_names;
  std::vector<QString> m_texts;  // entry 0 is the empty text
  std::vector<uint32_t> m_textUses;
  std::vector<uint32_t> m_freeTexts;
  QHash<QString, uint32_t> m_textEntry;
  std::vector<uint32_t> m_nameOrder;
  bool m_bIdsRise = true;  // the rows' list ids rise row by row (rows of no list job aside)
  std::array<int, MAX_JOBS> m_slotRow{};    // the first row of each slot, -1 for none
  std::array<int, MAX_JOBS> m_slotCount{};  // how many rows each slot has
};

// Compares two texts as a person reads them: case folded, every run of digits by its value.
int NaturalCompare(const QString& a, const QString& b);

class JobListOrder : public QAbstractProxyModel {
  Q_OBJECT

 public:
  explicit JobListOrder(JobListModel* model, QObject* parent = nullptr);

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QModelIndex mapToSource(const QModelIndex& proxy) const override;
  QModelIndex mapFromSource(const QModelIndex& source) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

  // Shows only rows whose name or status holds `text` (any case); empty shows all.
  void SetFilter(const QString& text);
  void Compact();
  // The model's row at place `place` of the sorted list (the filter's rows included), and back.
  int SourceAt(int place) const { return m_order[static_cast<size_t>(place)]; }
  int PlaceOf(int sourceRow) const { return m_placeOf[static_cast<size_t>(sourceRow)]; }
  // The shown row of a model's row, -1 while the filter hides it.
  int ShownRowOf(int sourceRow) const;

 private:
  bool Accepts(int sourceRow) const;
  void Rebuild();      // the places from m_order
  void FilterOrder();  // the shown rows from m_order
  // The shown rows: the whole order while no filter is set, else those it lets through.
  size_t ShownCount() const { return m_filter.isEmpty() ? m_order.size() : m_shown.size(); }
  int ShownAt(size_t shown) const { return m_filter.isEmpty() ? m_order[shown] : m_shown[shown]; }
  void OnInserted(const QModelIndex& parent, int first, int last);
  void OnAboutToRemove(const QModelIndex& parent, int first, int last);
  void OnRemoved(const QModelIndex& parent, int first, int last);
  void OnChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
  void OnReset();

  JobListModel* m_model;
  QString m_filter;
  std::vector<int> m_order;    // every model row, in the shown order
  std::vector<int> m_shown;    // with a filter: the rows it lets through, in that order
  std::vector<int> m_placeOf;  // per model row: its place in m_order
  // The filter made ready once per text: its folded ASCII bytes (empty when it is not plain
  // ASCII), and per status text whether it holds the filter.
  QByteArray m_asciiFilter;
  std::vector<char> m_statusHolds;
  void PrepareFilter();
};

}  // namespace tw::ui
