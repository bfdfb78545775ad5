#pragma once

// Registers the fourteen spreadsheet table assets by class name ("Data.ExcelSkillConfigManager").
void RegisterExcelTables();
