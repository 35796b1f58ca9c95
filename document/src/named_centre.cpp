/*
 * Copies a circle's centre into a point named after the circle with "Org" appended.
 */
#include <string>

#include "document/element_tests.h"
#include "platform/fixed_field.h"

LPoint NamedCentre(const CIRCLE& circle) {
  LPoint centre;
  CopyPoint(&centre, &circle.Org);
  CopyField(centre.Name, std::string(FieldText(circle.Name)) + "Org");
  return centre;
}
