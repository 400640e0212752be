"""Prints every non-empty cell of the first sheet of a workbook as
'A1<TAB>type<TAB>value<TAB>number format', then each column's width."""
import sys
import openpyxl

book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]
for row in sheet.iter_rows():
    for cell in row:
        if cell.value is None:
            continue
        value = cell.value
        kind = type(value).__name__
        if kind == "datetime":
            value = value.strftime("%Y-%m-%d")
        print(f"{cell.coordinate}\t{kind}\t{value}\t{cell.number_format}")
for letter, dim in sorted(sheet.column_dimensions.items()):
    if dim.width:
        print(f"width {letter}\t{dim.width:.0f}")
