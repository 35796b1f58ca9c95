// The fields of a dialog tied to the values they show, and those values, while a caller has bound
// them, to the caller's variables: one list built once per dialog shows every value, reads every
// field back on OK, writes back and lets go.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QLineEdit;
class QObject;
class TRadioGroup;

class TFieldBinding {
 public:
  // A number field: the value in general form (FloatToStr), read back as a floating number. The
  // value is reached through where; a null answer leaves the field alone and drops what it reads.
  void Number(QLineEdit* field, std::function<double*()> where);
  void Number(QLineEdit* field, double& value);
  // A whole-number field (a 32-bit integer), reached as Number is.
  void Integer(QLineEdit* field, std::function<int32_t*()> where);
  void Integer(QLineEdit* field, int32_t& value);
  // A text field: show gives its text, take stores the text read back.
  void Text(QLineEdit* field, std::function<QString()> show,
            std::function<void(const QString&)> take);
  // A radio group: row gives the row to check (-1 none), take stores the checked row (-1 none).
  void Choice(TRadioGroup* group, std::function<int()> row, std::function<void(int)> take);
  // A radio group whose checked row is the value (cut to a whole number to show it).
  template <typename T>
  void Choice(TRadioGroup* group, T& value) {
    Choice(
        group, [&value] { return static_cast<int>(value); },
        [&value](int row) { value = static_cast<T>(row); });
  }

  // Shows every value in its field.
  void Show() const;
  // Shows the value of one field.
  void Show(const QObject* field) const;
  // Converts every field; when all convert, stores them in the order they were tied and returns
  // true, unless accept (asked after storing) refuses: then what was stored is put back. A field
  // that holds no number shows the conversion error, and nothing is stored.
  bool Read(const std::function<bool()>& accept = nullptr);

  // Binds the caller's variable to value: value takes its content, and WriteBack writes value
  // back to it (converted to its type). A null target binds nothing; false then.
  template <typename T, typename V>
  bool Bind(T* target, V& value) {
    if (target == nullptr) {
      return false;
    }
    value = static_cast<V>(*target);
    Writers.push_back([target, &value] { *target = static_cast<T>(value); });
    return true;
  }
  // Writes every bound value back to its variable.
  void WriteBack() const;
  // Lets go of every bound variable.
  void Unbind();
  bool IsBound() const { return !Writers.empty(); }

 private:
  struct Field {
    const QObject* Control;
    std::function<void()> Show;
    // Converts the field's content and keeps it; false, with the error shown, when it cannot.
    std::function<bool()> Convert;
    // Stores what Convert kept; the call it returns puts the previous value back.
    std::function<std::function<void()>()> Store;
  };

  // A field holding a number of type T, shown by text and read by convert.
  template <typename T>
  void Add(QLineEdit* field, std::function<T*()> where, QString (*text)(T),
           bool (*convert)(const QString&, T&));
  // A field whose content always reads: read gives it, current the value it would replace and
  // take stores one.
  template <typename T>
  void AddExact(const QObject* control, std::function<void()> show, std::function<T()> read,
                std::function<T()> current, std::function<void(const T&)> take);

  std::vector<Field> Fields;
  std::vector<std::function<void()>> Writers;
};
