/*
 * Binds edit fields and radio groups to values for a dialog. Each Field carries a Show callback
 * that fills the control, a Convert callback that parses the control into a private kept copy, and
 * a Store callback that writes that copy to the value and returns an undo step. Read converts
 * every field before storing any, so a parse failure changes no value. If the accept test refuses,
 * the undo steps run in reverse. WriteBack and Unbind work on a separate Writers list.
 */
#include "platform_ui/field_binding.h"

#include <QLineEdit>
#include <memory>

#include "platform_ui/float_text.h"
#include "platform_ui/number_field.h"
#include "platform_ui/radio_group.h"

namespace {

QString IntegerText(int32_t value) {
  return QString::number(value);
}

}  // namespace

// where is called each time instead of once, so the bound value may move or vanish; a null pointer
// makes Show do nothing and Store change nothing.
template <typename T>
void TFieldBinding::Add(QLineEdit* field, std::function<T*()> where, QString (*text)(T),
                        bool (*convert)(const QString&, T&)) {
  // kept holds the parsed value between Read's two passes and is shared by the Convert and Store
  // lambdas.
  auto kept = std::make_shared<T>();
  Fields.push_back({field,
                    [field, where, text] {
                      if (T* value = where()) {
                        field->setText(text(*value));
                      }
                    },
                    [field, kept, convert] { return convert(field->text(), *kept); },
                    [where, kept]() -> std::function<void()> {
                      T* value = where();
                      if (value == nullptr) {
                        return [] {};
                      }
                      // The old value is copied so that the returned undo step can restore it if
                      // accept fails.
                      const T previous = *value;
                      *value = *kept;
                      return [value, previous] { *value = previous; };
                    }});
}

void TFieldBinding::Number(QLineEdit* field, std::function<double*()> where) {
  Add<double>(field, std::move(where), FloatToStr, NumberOfField);
}

void TFieldBinding::Number(QLineEdit* field, double& value) {
  Number(field, [&value] { return &value; });
}

void TFieldBinding::Integer(QLineEdit* field, std::function<int32_t*()> where) {
  Add<int32_t>(field, std::move(where), IntegerText, IntegerOfField);
}

void TFieldBinding::Integer(QLineEdit* field, int32_t& value) {
  Integer(field, [&value] { return &value; });
}

// This is for controls whose reading cannot fail: Convert copies read() into kept and always
// succeeds, and current supplies the previous value that the undo step hands back to take.
template <typename T>
void TFieldBinding::AddExact(const QObject* control, std::function<void()> show,
                             std::function<T()> read, std::function<T()> current,
                             std::function<void(const T&)> take) {
  auto kept = std::make_shared<T>();
  Fields.push_back({control, std::move(show),
                    [read, kept] {
                      *kept = read();
                      return true;
                    },
                    [current, take, kept]() -> std::function<void()> {
                      const T previous = current();
                      take(*kept);
                      return [take, previous] { take(previous); };
                    }});
}

void TFieldBinding::Text(QLineEdit* field, std::function<QString()> show,
                         std::function<void(const QString&)> take) {
  // show both fills the field and serves as current, the value put back on undo.
  AddExact<QString>(
      field, [field, show] { field->setText(show()); }, [field] { return field->text(); }, show,
      std::move(take));
}

void TFieldBinding::Choice(TRadioGroup* group, std::function<int()> row,
                           std::function<void(int)> take) {
  AddExact<int>(
      group, [group, row] { group->SetItemIndex(row()); }, [group] { return group->ItemIndex(); },
      row, [take](const int& value) { take(value); });
}

void TFieldBinding::Show() const {
  for (const Field& field : Fields) {
    field.Show();
  }
}

// Only fields bound to this control are refreshed; a control bound twice is shown twice, in
// binding order.
void TFieldBinding::Show(const QObject* control) const {
  for (const Field& field : Fields) {
    if (field.Control == control) {
      field.Show();
    }
  }
}

// For example, with three fields where the second fails to convert, Read returns false before the
// first has been stored.
bool TFieldBinding::Read(const std::function<bool()>& accept) {
  for (const Field& field : Fields) {
    if (!field.Convert()) {
      return false;
    }
  }
  std::vector<std::function<void()>> undo;
  undo.reserve(Fields.size());
  for (const Field& field : Fields) {
    undo.push_back(field.Store());
  }
  // An empty accept counts as acceptance.
  if (accept && !accept()) {
    // Undo steps run in reverse, so when two fields store to the same value, the earliest previous
    // value is the one left in it.
    for (auto restore = undo.rbegin(); restore != undo.rend(); ++restore) {
      (*restore)();
    }
    return false;
  }
  return true;
}

void TFieldBinding::WriteBack() const {
  for (const auto& write : Writers) {
    write();
  }
}

void TFieldBinding::Unbind() {
  Writers.clear();
}
