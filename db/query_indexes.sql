-- Indexes of the ledgers' own queries: the commission of an order, the
-- commissions of a period (optionally of one delivery person) and the cash
-- entries of a period. Also created on older databases, each one only when
-- missing. A period is found through the (date, internal code) indexes
-- below; an index on the date alone would only cost a write per insert.
CREATE INDEX IDX_CCE_DOC ON CCE (CCE_DOC);
CREATE INDEX IDX_CCE_CODENT_DATA ON CCE (CCE_CODENT, CCE_DATA);
-- The commission, cash and movement grids read their period a page at a
-- time in date and internal-code order: walking these indexes gives each
-- page without sorting the whole period.
CREATE INDEX IDX_CCE_DATA_CODINT ON CCE (CCE_DATA, CCE_CODINT);
CREATE INDEX IDX_CAIXA_DATA_CODINT ON CAIXA (CAI_DATA, CAI_CODINT);
CREATE INDEX IDX_MOV_ESTQ_DATA_CODINT ON MOV_ESTQ (MOV_DATA, MOV_CODINT);
-- The printed reports: paid commissions by payment date, a delivery
-- person's closed orders by closing date, one product's movements of a period.
CREATE INDEX IDX_CCE_DATAP ON CCE (CCE_DATAP);
CREATE INDEX IDX_PEDIDOS_CODENT_DATAT ON PEDIDOS (PED_CODENT, PED_DATAT);
CREATE INDEX IDX_MOV_ESTQ_CODPRO_DATA ON MOV_ESTQ (MOV_CODPRO, MOV_DATA);
-- The caller's telephone however it was typed: the digits of each telephone
-- column with the separators stripped, the last 8 of them. Order entry falls
-- back to these when the typed text is not stored exactly.
CREATE INDEX IDX_CLIENTES_FONE_DIGITOS ON CLIENTES COMPUTED BY (RIGHT(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(CLI_FONE, ' ', ''), '-', ''), '.', ''), '(', ''), ')', ''), '/', ''), '+', ''), 8));
CREATE INDEX IDX_CLIENTES_FONE2_DIGITOS ON CLIENTES COMPUTED BY (RIGHT(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(CLI_FONE2, ' ', ''), '-', ''), '.', ''), '(', ''), ')', ''), '/', ''), '+', ''), 8));
CREATE INDEX IDX_CLIENTES_FONE3_DIGITOS ON CLIENTES COMPUTED BY (RIGHT(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(CLI_FONE3, ' ', ''), '-', ''), '.', ''), '(', ''), ')', ''), '/', ''), '+', ''), 8));
CREATE INDEX IDX_CLIENTES_CELULAR_DIGITOS ON CLIENTES COMPUTED BY (RIGHT(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(CLI_CELULAR, ' ', ''), '-', ''), '.', ''), '(', ''), ')', ''), '/', ''), '+', ''), 8));
