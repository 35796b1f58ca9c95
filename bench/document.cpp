// Timings of the drawing document: registration, numbering, the undo snapshot copy and the push
// of the undo history.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/cal_history.h"
#include "document/document.h"
#include "platform/fixed_field.h"

namespace {

constexpr int kEntities = 100000;

// Registers n entities in a repeating mix of ten: three points, two circles, two lines, an
// SLine, a text and a dimension record (a measure, drew or angle naming earlier entities).
void RegisterMix(TCal& doc, int n) {
  for (int i = 0; i < n; ++i) {
    switch (i % 10) {
      case 0:
      case 1:
      case 2: {
        MPoint point;
        point.x = i;
        doc.RegisterPoint(point);
        break;
      }
      case 3:
      case 4: {
        MCircle circle;
        CircleFromXY(&circle, i, 0, 5, 1);
        doc.RegisterCircle(circle);
        break;
      }
      case 5:
      case 6: {
        MLine line;
        LineFromPoints(&line, LPoint(0, 0), LPoint(i, 1), 1);
        doc.RegisterLine(line);
        break;
      }
      case 7: {
        MSLine sline;
        doc.RegisterSLine(sline);
        break;
      }
      case 8: {
        MText text;
        doc.RegisterText(text);
        break;
      }
      default: {
        int k = i / 10;
        std::string first = "point" + std::to_string(3 * k);
        std::string second = "point" + std::to_string(3 * k + 1);
        if (k % 3 == 0) {
          MMeasure measure;
          CopyField(measure.RefName1, first);
          CopyField(measure.RefName2, second);
          doc.RegisterMeasure(measure);
        } else if (k % 3 == 1) {
          MDrew drew;
          CopyField(drew.RefName1, "circle" + std::to_string(2 * k));
          doc.RegisterDrew(drew);
        } else {
          MAngle angle;
          CopyField(angle.RefName1, "line" + std::to_string(2 * k + 1));
          CopyField(angle.RefName2, "line" + std::to_string(2 * k + 2));  // not yet there
          doc.RegisterAngle(angle);
        }
        break;
      }
    }
  }
}

void BM_RegisterMixedEntities(benchmark::State& state) {
  for (auto _ : state) {
    TCal doc;
    RegisterMix(doc, kEntities);
    benchmark::DoNotOptimize(doc.Points.Data);
  }
}
BENCHMARK(BM_RegisterMixedEntities)->Unit(benchmark::kMillisecond);

void BM_NumberEntities(benchmark::State& state) {
  MGroup group;
  for (int i = 0; i < kEntities; ++i) {
    if (i % 2 == 0) {
      group.Points.Add(MPoint());
    } else {
      group.Lines.Add(MLine());
    }
  }
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < group.Points.Count; ++i) {
      group.Points.Data[i].No = -1;
    }
    for (int i = 0; i < group.Lines.Count; ++i) {
      group.Lines.Data[i].No = -1;
    }
    state.ResumeTiming();
    NumberEntities(group);
  }
}
BENCHMARK(BM_NumberEntities)->Unit(benchmark::kMillisecond);

void BM_AssignDocument(benchmark::State& state) {
  TCal source;
  RegisterMix(source, kEntities);
  TCal snapshot;
  for (auto _ : state) {
    snapshot.Assign(source);
    benchmark::DoNotOptimize(snapshot.Points.Data);
  }
}
BENCHMARK(BM_AssignDocument)->Unit(benchmark::kMillisecond);

// The first snapshot into a document that holds nothing yet.
void BM_AssignDocumentIntoEmpty(benchmark::State& state) {
  TCal source;
  RegisterMix(source, kEntities);
  for (auto _ : state) {
    state.PauseTiming();
    auto snapshot = std::make_unique<TCal>();
    state.ResumeTiming();
    snapshot->Assign(source);
    state.PauseTiming();
    snapshot.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AssignDocumentIntoEmpty)->Unit(benchmark::kMillisecond);

// What bounds the snapshot: the bytes of the drawing's items copied with memcpy into new storage
// of the arrays' kind (mapped pages, zeroed by the system on first touch).
void BM_CopyBytesIntoEmpty(benchmark::State& state) {
  TCal source;
  RegisterMix(source, kEntities);
  std::vector<std::pair<const void*, size_t>> blocks;
  const auto add = [&](const auto& array) {
    blocks.emplace_back(array.Data, sizeof(*array.Data) * array.Count);
  };
  add(source.Points);
  add(source.Circles);
  add(source.Lines);
  add(source.SLines);
  add(source.Texts);
  add(source.Drews);
  add(source.Measures);
  add(source.Angles);
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const auto& [data, size] : blocks) {
      void* copy = AllocateSlots(size);
      std::memcpy(copy, data, size);
      benchmark::DoNotOptimize(copy);
      state.PauseTiming();
      FreeSlots(copy, size);
      state.ResumeTiming();
      bytes += size;
    }
  }
  state.counters["MiB"] = static_cast<double>(bytes) / (1 << 20);
}
BENCHMARK(BM_CopyBytesIntoEmpty)->Unit(benchmark::kMillisecond);

// A push once all ten slots are used: the snapshots move down one slot and the new one takes
// the last (the crash backup is not written here).
void BM_PushIntoFullHistory(benchmark::State& state) {
  TCal drawing;
  RegisterMix(drawing, kEntities);
  auto history = std::make_unique<TCalHistory>();
  for (int i = 0; i < TCalHistory::kUsedSlots; ++i) {
    history->Push(drawing);
  }
  for (auto _ : state) {
    history->Push(drawing);
    benchmark::DoNotOptimize(history->CalHistory[history->HistoryNo]->Points.Data);
  }
}
BENCHMARK(BM_PushIntoFullHistory)->Unit(benchmark::kMillisecond);

}  // namespace
