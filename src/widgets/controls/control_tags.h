#pragma once

namespace jade {

class Grid;
class Table;
class XmlNode;

/// Read the attributes of `<grid>` and `<table>`; for the elements of classes derived from them.
void setUpGrid(Grid& grid, const XmlNode& xml);
void setUpTable(Table& table, const XmlNode& xml);

}  // namespace jade
