#pragma once
// The rows of the "Multiple" tab as a model, and the order the list shows them in.
//
// JobListModel holds one small record per row in the order the rows came in: the job's id in
// the download list (0 for a row of no list job), the slot it runs in, its name, its latest
// status and percent. A long history costs a few dozen bytes a row, and the status texts of
// finished rows share one string per text. A job's row and a slot's running row are found
// through a table, not by walking the rows.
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
#include <vector>

#include "core/job_params.h"

namespace tw::ui {

inline constexpr int kJobListColumns = 3;
inline constexpr int kProgressColumn = 2;
inline constexpr int kNoSlot = -1;  // a row no running job writes

class JobListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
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
  int Count() const { return static_cast<int>(m_rows.size()); }
  const Row& At(int row) const { return m_rows[static_cast<size_t>(row)]; }

  void SetName(int row, const QString& name);
  void SetStatus(int row, const QString& status);
  void SetPercent(int row, int percent);
  void SetSlot(int row, int slot);

  // The row of the job with `id`, -1 when it has none.
  int RowOfJob(int64_t id) const { return m_rowOfJob.value(id, -1); }
  // The first row tied to `slot`, -1 when none is.
  int RowOfSlot(int slot) const;

  // A status text shared by every row that shows it (a long history says "Done." many times).
  QString Shared(const QString& text);

  // What a sort compares, made once per row and kept until the row's cell changes.
  const QString& SortKey(int row, int column) const;

 private:
  void Changed(int row, int column);
  void Reindex(int from);

  std::vector<Row> m_rows;
  QHash<int64_t, int> m_rowOfJob;
  std::array<int, MAX_JOBS> m_slotRow{};    // the first row of each slot, -1 for none
  std::array<int, MAX_JOBS> m_slotCount{};  // how many rows each slot has
  QHash<QString, QString> m_shared;
  mutable std::vector<QString> m_nameKeys;  // empty = not made yet
  mutable std::vector<QString> m_statusKeys;
};

// The key that orders two texts as a person reads them when compared code unit by code unit:
// case folded, every run of digits by its value.
QString NaturalSortKey(const QString& text);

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
  // The model's row at place `place` of the sorted list (the filter's rows included), and back.
  int SourceAt(int place) const { return m_order[static_cast<size_t>(place)]; }
  int PlaceOf(int sourceRow) const { return m_placeOf[static_cast<size_t>(sourceRow)]; }
  // The shown row of a model's row, -1 while the filter hides it.
  int ShownRowOf(int sourceRow) const { return m_shownOf[static_cast<size_t>(sourceRow)]; }

 private:
  bool Accepts(int sourceRow) const;
  void Rebuild();  // the shown rows and both back tables from m_order
  void OnInserted(const QModelIndex& parent, int first, int last);
  void OnAboutToRemove(const QModelIndex& parent, int first, int last);
  void OnRemoved(const QModelIndex& parent, int first, int last);
  void OnChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
  void OnReset();

  JobListModel* m_model;
  QString m_filter;
  std::vector<int> m_order;    // every model row, in the shown order
  std::vector<int> m_shown;    // the rows the filter lets through, in that order
  std::vector<int> m_placeOf;  // per model row: its place in m_order
  std::vector<int> m_shownOf;  // per model row: its place in m_shown, -1 when hidden
};

}  // namespace tw::ui
